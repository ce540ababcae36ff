/*
 * Raises a crop's plants and baskets out of the ground and shows a rosette for its quality. Both
 * groups start at the same depth; vege_move() queues one timed step per point of housaku, and each
 * step lifts front and back by different rules. The medal is separate and starts its own animation
 * as it is built.
 */
#include "scenes/production/growing_field.h"

#include "core/game_state.h"
#include "stage/palette.h"
#include "stage/picture.h"
#include "stage/text.h"
#include "ui/crops.h"

namespace tefo {
namespace {

constexpr double kStart = 1160;
constexpr double kFrontTop = 836;
constexpr double kBackTop = 690;
constexpr Duration kStepTime = 250_ms;

/// The baskets rise fast at first, so that even a poor harvest shows.
double front_height(int step) {
    // Steps 1 to 5 give 1/3, 2/3, 3/4, 7/8 and 1, so the baskets go to 1052, 944, 917, 876.5 and
    // 836.
    const double share = step <= 2 ? step / 3.0 : (step + 3) / 8.0;
    return kStart - (kStart - kFrontTop) * share;
}

std::string_view foliage_of(int vegeNo) {
    switch (vegeNo) {
        case kCabbage:
        case kKale: return "production/harvest#plant-broad";
        case kCarrot:
        case kBulbOnion: return "production/harvest#plant-blades";
        default: return "production/harvest#plant-leafy";
    }
}

}  // namespace

GrowingField::GrowingField(const Place& place, int vegeNo)
    : Node{place}, back_{this->place("vegi_back", {0, kStart})}, front_{this->place("vegi_front", {0, kStart})} {
    back_.place<Picture>("", {0, 24}, foliage_of(vegeNo));
    for (const double side : {-1, 1}) {
        // A scale_x of -1 mirrors the left plant.
        back_.place<Picture>("", {side * 140, 0}, foliage_of(vegeNo)).scale_x = side;
        Node& basket = front_.place("", {side * 118, 0});
        basket.place<Picture>("", {0, -12}, crop_art(vegeNo), 0.74).centred();
        basket.place<Picture>("", {}, "production/harvest#basket");
    }
}

void GrowingField::vege_move(int housaku) {
    for (int step = 1; step <= housaku; ++step) {
        // Steps begin at 2, 2.75, 3.5, 4.25 and 5 seconds, so each tween is over before the next
        // begins. With housaku 0 nothing rises.
        after(2000_ms + 750_ms * (step - 1), [this, step] {
            front_.tween({.y = front_height(step)}, kStepTime);
            // The plants climb evenly, 94 a step, and reach kBackTop at step 5; a sixth step would
            // overshoot it.
            back_.tween({.y = kStart - (kStart - kBackTop) / 5 * step}, kStepTime);
            for (const auto& basket : front_.children())
                basket->tween({.rotation = 4}, 125_ms, {.repeat = 1, .yoyo = true});
        });
    }
}

Medal::Medal(const Place& place, int quality, Duration delay) : Node{place} {
    this->place<Picture>("", {}, "production/harvest#medal");
    this->place<Text>("quality", {-60, -66}, Size{120, 120}, std::to_string(quality),
                      TextStyle{.size = 88, .weight = Weight::heavy});
    Box& plate = this->place<Box>("", {-112, 70}, Size{224, 108}, BoxStyle{palette::kCream, 24});
    plate.place<Text>("caption", {}, Size{224, 58}, _("Quality"), TextStyle{.size = 36});
    for (int star = 1; star <= 5; ++star) {
        plate.place<Picture>("", {40.0 * star - 8, 78}, "ui/kit#glyph-star", 0.66)
            .tinted(star <= quality ? palette::kOrange : palette::kInk.faded(0.15));
    }
    set({.scale = 0});
    // The zero scale keeps the medal unseen until the delay is over.
    tween({.scale = 1}, Easing::HIDE_DURATION, {.ease = Easing::backOut, .delay = delay});
}

}  // namespace tefo
