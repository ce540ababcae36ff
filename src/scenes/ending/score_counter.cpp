/*
 * Builds a framed number out of two boxes and a text, and rebuilds them for every new number with
 * a short shrink from 1.12 to full size.
 */
#include "scenes/ending/score_counter.h"

namespace tefo {
namespace {

constexpr Rect kFrame = Rect::centred({548, 116});
constexpr Rect kInside = kFrame.grown(-10);

}  // namespace

// gaya is declared before windows_, so the crowd is placed first and stays behind the window.
// Rebuilding the number empties only windows_.
ScoreCounter::ScoreCounter(const Place& place, Color color)
    : Node{place}, gaya{this->place<ScoreCheer>("gaya", {0, kFrame.y})}, color_{color}, windows_{this->place("")} {
    show_digits("");
}

void ScoreCounter::write(int number) {
    show_digits(shown_number(number));
    windows_.set({.scale = 1.12});
    windows_.tween({.scale = 1}, Easing::HIDE_DURATION);
}

void ScoreCounter::show_digits(const std::string& number) {
    windows_.remove_children();
    windows_.place<Box>("", kFrame.corner(), kFrame.size(), BoxStyle{color_, 22});
    windows_.place<Box>("", kInside.corner(), kInside.size(), BoxStyle{palette::kWhite, 14});
    windows_.place<Text>("count", kInside.corner() - Point{0, 6}, Size{kInside.w, kInside.h + 12}, number,
                         TextStyle{.size = 80, .color = color_, .weight = Weight::heavy});
}

}  // namespace tefo
