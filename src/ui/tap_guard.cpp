/*
 * Wraps an action so that a click sets it off after little sideways movement.
 */
#include "ui/tap_guard.h"

#include <cmath>

#include "stage/stage.h"

namespace tefo {

void on_tap(Node& node, Action tapped) {
    constexpr double kLongestTap = 50;
    node.on_click = [&stage = node.stage(), tapped = std::move(tapped)] {
        // Height is not measured; exactly 50 still counts as a tap.
        if (std::abs(stage.pointer().x - stage.pressed_at().x) <= kLongestTap) tapped();
    };
}

}  // namespace tefo
