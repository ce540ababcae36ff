#pragma once

#include "scenes/ending/score_cheer.h"

namespace tefo {

/// A whole number in a row of six windows, or more and narrower ones when it needs them, with a crowd behind it.
/// Its position is its centre.
class ScoreCounter final : public Node {
public:
    ScoreCounter(const Place& place, Color color);

    ScoreCheer& gaya;

    void write(int number);

private:
    void show_digits(const std::string& digits);

    Color color_;
    Node& windows_;
};

}  // namespace tefo
