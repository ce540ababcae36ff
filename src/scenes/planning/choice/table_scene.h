#pragma once

#include <array>

#include "scenes/planning/choice/yes_no_panel.h"
#include "scenes/planning/crop_card.h"
#include "ui/scene.h"

namespace tefo {

/// What the vote and the agreement share: four people behind a table, their paddles, and the player's yes and no.
/// The second of them leads the meeting, the third is the farmer and the fourth the partner.
class TableScene : public Scene {
protected:
    /// Where the middles of the cards lie.
    static constexpr double kCardRow = 796;
    static constexpr Duration kSoon = 500_ms;
    static constexpr Duration kLate = 1500_ms;

    /// `room` names both the backdrop and the table's cloth.
    TableScene(const Place& place, std::string_view room, std::string_view first, std::string_view second);

    Figure& man1;
    Figure& man2;
    Figure& man3;
    Figure& man4;
    std::array<YesNoPanel*, 4> panels{};

    // Steps for `run`, which keep the labels that they are given: pass literals.

    /// An empty label leaves that face as it is.
    Action faces(std::array<std::string_view, 4> labels);
    Action all_faces(std::string_view label) { return faces({label, label, label, label}); }
    Action all_pose(std::string_view label);
    Action sound_after(Duration delay, std::string_view cue);
    /// Everyone puts up a hand and a paddle, or takes them down again.
    Action raise_hands();
    Action lower_hands();

    /// Offers YES and NO for one answer.
    void ask(const std::function<void(bool yes)>& answered);

private:
    Figure& seat(int index, std::string_view who);
    std::array<Figure*, 4> members() { return {&man1, &man2, &man3, &man4}; }

    StateButton& yes_btn_;
    StateButton& no_btn_;
};

}  // namespace tefo
