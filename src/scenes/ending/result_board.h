#pragma once

#include "scenes/ending/heart_gauge.h"
#include "scenes/ending/score_counter.h"
#include "ui/figure.h"
#include "ui/meter_face.h"

namespace tefo {

/// The sheet that the result board and the last comment are written on.
inline constexpr Rect kResultSheet{440, 20, 1450, 892};

/// The farmer and the partner, left of the sheet.
class Headers final : public Node {
public:
    explicit Headers(const Place& place) : Node{place} {}

    Figure& man2 = place<Figure>("man2", {125, 990}, cast::kPartner, Facing::right, 0.98);
    Figure& man = place<Figure>("man", {300, 1030}, cast::kFarmer);

    void react(std::string_view pose, std::string_view face);
};

/// An arrow from a result to its points. "on" makes it nudge for four seconds, and "taiki2" leaves it shown.
class ScoreMarker final : public Widget {
public:
    explicit ScoreMarker(const Place& place);
};

/// The score as a sum: the points for money, those for motivation, and their total. The final result fills it in step
/// by step. Place it at the origin.
class ResultBoard final : public Node {
public:
    explicit ResultBoard(const Place& place);

    Headers& headers;
    Node& icon_01;
    Node& coin_mark;
    Text& kaz;
    MeterFace& motiva;
    HeartGauge& hart;
    ScoreMarker& sankaku1;
    ScoreMarker& sankaku2;
    ScoreCounter& count_p1;
    ScoreCounter& count_p2;
    ScoreCounter& count_p3;

    void spin_coin();
};

}  // namespace tefo
