/*
 * Rolls a meter's sheet in and out: `roll` swaps the two looks and tweens one fraction, from which
 * `fit` derives the heights.
 */
#include "ui/drawer.h"

#include <cmath>

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr double kRadius = 36;

}  // namespace

Drawer::Drawer(const Place& place, Color color, double head_height, double height)
    : Node{place},
      shut_look{this->place("")},
      open_look{this->place("")},
      shadow_{this->place<Box>("", {0, 9}, kShut, BoxStyle{palette::kInk.faded(0.22), kRadius})},
      sheet_{this->place<Box>("", {}, kShut, BoxStyle{palette::kCream, kRadius})},
      head_{this->place<Box>("", {}, kShut, BoxStyle{color, kRadius, palette::kCream, 5})},
      head_height_{head_height},
      height_{height} {
    // The looks are created before the boxes, so they must be raised to be seen above them.
    shut_look.bring_to_front();
    open_look.bring_to_front();
    open_look.visible = false;
}

void Drawer::roll(bool open) {
    if (open == open_look.visible) return;
    shut_look.visible = !open;
    open_look.visible = open;
    fit();
    tween_value(rolled_out_, open ? 1 : 0, kRollTime, {.ease = Easing::easeOut, .on_update = [this] { fit(); }});
}

void Drawer::recolor(Color color) {
    head_.style.fill = color;
}

// With a full height of 400, a sheet half rolled out is 112 + 144 = 256 high. The mask follows it,
// so the contents appear only as far as the sheet reaches.
void Drawer::fit() {
    head_.height = std::lerp(kShut.h, head_height_, rolled_out_);
    shadow_.height = sheet_.height = std::lerp(kShut.h, height_, rolled_out_);
    open_look.mask = Rect{0, 0, kShut.w, sheet_.height};
}

}  // namespace tefo
