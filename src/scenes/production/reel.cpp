#include "scenes/production/reel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "stage/picture.h"

namespace tefo {
namespace {

constexpr double kCell = 200;
constexpr Size kWindow{220, 300};

}  // namespace

std::string mark_art(int mark) {
    return fmt::format("production/marks#s{}", mark);
}

Reel::Reel(const Place& place, Random& random) : Node{place}, slot_card_{this->place("slot_card")} {
    mask = Rect::centred(kWindow);
    std::iota(slot_dt_.begin(), slot_dt_.end(), 1);
    for (int last = mark_max - 1; last > 0; --last) std::swap(slot_dt_.at(last), slot_dt_.at(random.below(last + 1)));
    // The strip repeats itself at both ends, so that the window never sees past it.
    for (int i = -1; i <= mark_max + 1; ++i) {
        slot_card_.place<Picture>("", {0, kCell * i}, mark_art(slot_dt_.at((i + mark_max) % mark_max)));
    }
}

void Reel::spin(int mark, Duration delay) {
    stop_place_ = static_cast<int>(std::ranges::find(slot_dt_, mark) - slot_dt_.begin());
    after(delay, [this] { turn(1000_ms, Easing::quadIn); });
}

void Reel::turn(Duration duration, Ease ease) {
    slot_card_.set({.y = 0});
    slot_card_.tween({.y = -kCell * mark_max}, duration, {.ease = ease, .on_complete = [this] {
                                                              if (!stop_f_) return turn(600_ms, Easing::linear);
                                                              slot_card_.set({.y = -kCell * stop_place_});
                                                          }});
}

int Reel::mark_shown() const {
    return slot_dt_.at(std::lround(-slot_card_.y / kCell) % mark_max);
}

}  // namespace tefo
