#include "scenes/ending/score_counter.h"

#include <algorithm>

namespace tefo {
namespace {

constexpr Rect kFrame = Rect::centred({548, 116});
constexpr Rect kInside = kFrame.grown(-10);

}  // namespace

ScoreCounter::ScoreCounter(const Place& place, Color color)
    : Node{place}, gaya{this->place<ScoreCheer>("gaya", {0, kFrame.y})}, color_{color}, windows_{this->place("")} {
    show_digits("");
}

void ScoreCounter::write(int number) {
    show_digits(std::to_string(number));
    windows_.set({.scale = 1.12});
    windows_.tween({.scale = 1}, Easing::HIDE_DURATION);
}

void ScoreCounter::show_digits(const std::string& digits) {
    const int length = static_cast<int>(digits.size());
    const int places = std::max(6, length);
    const Size window{kInside.w / places - 6, kInside.h};
    windows_.remove_children();
    windows_.place<Box>("", kFrame.corner(), kFrame.size(), BoxStyle{color_, 22});
    for (int k = 1; k <= places; ++k) {
        const Point corner{kInside.right() - k * (window.w + 6) + 3, kInside.y};
        windows_.place<Box>("", corner, window, BoxStyle{palette::kWhite.faded(k <= length ? 1 : 0.22), 12});
        if (k > length) continue;
        windows_.place<Text>("count" + std::to_string(k), corner - Point{0, 12}, Size{window.w, window.h + 20},
                             digits.substr(length - k, 1),
                             TextStyle{.size = 80, .color = color_, .weight = Weight::heavy});
    }
}

}  // namespace tefo
