#pragma once

#include "stage/duration.h"

namespace tefo {

/// Maps the share of a tween's time that has passed to the share of the way that it has gone.
using Ease = double (*)(double);

namespace Easing {

/// A panel, card or figure comes into place.
inline constexpr Duration SHOW_DURATION = 990_ms;
/// Something moves away.
inline constexpr Duration HIDE_DURATION = 330_ms;

constexpr double linear(double t) {
    return t;
}

constexpr double quadIn(double t) {
    return t * t;
}

constexpr double quadOut(double t) {
    return 1 - quadIn(1 - t);
}

constexpr double quadInOut(double t) {
    return t < 0.5 ? 2 * quadIn(t) : 1 - 2 * quadIn(1 - t);
}

/// The quartic ease of nearly every move in the game: a fast start and a soft stop.
constexpr double easeOut(double t) {
    return 1 - quadIn(quadIn(1 - t));
}

constexpr double strongIn(double t) {
    return t * t * t * t * t;
}

constexpr double strongOut(double t) {
    return 1 - strongIn(1 - t);
}

/// Overshoots a little and settles.
constexpr double backOut(double t) {
    constexpr double kOvershoot = 1.70158;
    return 1 + quadIn(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

}  // namespace Easing
}  // namespace tefo
