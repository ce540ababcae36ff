#pragma once

#include "scenes/ending/score_cheer.h"

namespace tefo {

/// A whole number in one window, written as the language writes it, with a crowd behind it. Its position is its
/// centre.
class ScoreCounter final : public Node {
public:
    ScoreCounter(const Place& place, Color color);

    ScoreCheer& gaya;

    void write(int number);

private:
    void show_digits(const std::string& number);

    Color color_;
    Node& windows_;
};

}  // namespace tefo
