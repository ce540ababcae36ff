/*
 * Animates a bought picture along a curve into the barrow, then leaves a small copy there. A
 * repeating timer moves the one flying picture; its last step adds the copy to the load, calls
 * land() and then the caller's callback. The barrow is placed after the load and the flying
 * picture, hence in front of them.
 */
#include "scenes/production/cart.h"

namespace tefo {
namespace {

constexpr Point kGround{1420, 1062};
constexpr Point kLanding{1420, 930};
constexpr int kFlightSteps = 20;
constexpr double kLoadScale = 0.46;

Point QuadraticBezPoint(Point p0, Point p1, Point p2, double t) {
    return p0 * ((1 - t) * (1 - t)) + p1 * (2 * t * (1 - t)) + p2 * (t * t);
}

}  // namespace

Cart::Cart(const Place& place)
    : Widget{place},
      load_{this->place("", kLanding)},
      crop_box_{this->place<Picture>("crop_box")},
      cart_{this->place<Picture>("cart", kGround, "production/shop#barrow")} {}

void Cart::fly(const std::string& art, Point from, Action landed) {
    crop_box_.show(art);
    crop_box_.set({.x = from.x, .y = from.y, .scale = 1, .visible = true});
    crop_box_.tween({.scale = kLoadScale}, 33_ms * kFlightSteps, {.ease = Easing::quadIn});
    flight_step_ = 0;
    flight_ = every(33_ms, [this, art, from, landed = std::move(landed)] {
        const double t = static_cast<double>(++flight_step_) / kFlightSteps;
        const Point now_at = QuadraticBezPoint(from, {kLanding.x, from.y - 500}, kLanding, t);
        crop_box_.set({.x = now_at.x, .y = now_at.y});
        if (flight_step_ < kFlightSteps) return;
        // The load fans out from the middle, to either side in turn.
        const auto count = static_cast<int>(load_.children().size());
        // Count is what already lies in the barrow: items 1 to 5 land at -26, 26, -62, 62 and -18.
        const int ring = count / 2 + 1;
        const double side = (count % 2 == 0 ? -1.0 : 1.0) * (ring % 2 == 0 ? 62 : 30 - 4 * ring);
        load_.place<Picture>("", {}, art, kLoadScale).tween({.x = side, .rotation = side / 4}, 200_ms);
        land();
        landed();
    });
}

void Cart::land() {
    // Clearing the id here makes is_in_flight() false before the caller's callback runs.
    cancel(std::exchange(flight_, TimerId::none));
    crop_box_.visible = false;
    cart_.set({.scale_y = 0.88});
    cart_.tween({.scale_y = 1}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
    after(thirtieths(6), [this] { sound("p20"); });
}

}  // namespace tefo
