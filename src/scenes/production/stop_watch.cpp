#include "scenes/production/stop_watch.h"

#include <cmath>
#include <numbers>

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr double kDegreesASecond = 6;
constexpr Size kCounter{180, 100};
constexpr int kHurry = 5;

ImagePtr sector_image(double degrees) {
    constexpr double kRadius = 34;
    // A stroke as wide as its circle fills it, and a dash cuts the sector out.
    return markup_image(
        fmt::format(
            R"svg(<circle r="{0}" fill="none" stroke="#A5CF5B" stroke-width="{1}" stroke-dasharray="{2} 999" )svg"
            R"svg(transform="rotate(-90)"/>)svg",
            kRadius, 2 * kRadius, kRadius * degrees * std::numbers::pi / 180),
        Rect::centred({4 * kRadius, 4 * kRadius}));
}

}  // namespace

StopWatch::StopWatch(const Place& place)
    : Node{place},
      allowance_{this->place<Picture>("", {}, "production/planting#watch").place<Picture>("")},
      hari_{this->place<Picture>("hari", {}, "production/planting#watch-hand")},
      timers_{this->place<Box>("timers", {-kCounter.w / 2, 124}, kCounter,
                               BoxStyle{palette::kDeepLake, 28, palette::kCream, 6})},
      watch_num_{timers_.place<Text>("watch_num", {}, kCounter, "",
                                     TextStyle{.size = 68, .color = palette::kCream, .weight = Weight::heavy})} {
    timers_.visible = false;
}

void StopWatch::wind(int timer_max_sec) {
    remaining_ = timer_max_sec;
    timers_.visible = true;
    watch_num_.write(std::to_string(remaining_));
    allowance_.show(sector_image(remaining_ * kDegreesASecond));
}

void StopWatch::start_timer(Action time_up) {
    hari_.tween({.rotation = remaining_ * kDegreesASecond}, 1000_ms * remaining_, {.ease = Easing::linear});
    tick_ = every(1000_ms, [this, time_up = std::move(time_up)] {
        watch_num_.write(std::to_string(--remaining_));
        if (remaining_ <= kHurry) timers_.style.fill = palette::kDeepTomato;
        if (remaining_ > 0) return;
        cancel(tick_);
        time_up();
    });
}

}  // namespace tefo
