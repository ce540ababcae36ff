/*
 * Turns the node and moves only the picture inside it, so a turned hand taps along its own axis.
 */
#include "scenes/opening/pointing_hand.h"

#include "stage/picture.h"

namespace tefo {

PointingHand::PointingHand(const Place& place, double degrees) : Node{place} {
    rotation = degrees;
    this->place<Picture>("", {}, "ui/kit#pointing-hand")
        .tween({.y = 26}, 500_ms, {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
}

}  // namespace tefo
