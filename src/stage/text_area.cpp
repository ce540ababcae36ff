/*
 * Slides one tall text behind a mask, with a thumb that shows which part is in view. Wheel, drag
 * and new text all go through `scroll_by`, which alone keeps the offset in range and moves both.
 */
#include "stage/text_area.h"

#include <algorithm>

namespace tefo {
namespace {

constexpr double kMargin = 20;
constexpr double kNotch = 90;
constexpr double kUnbounded = 100'000;

}  // namespace

TextArea::TextArea(const Place& place, Size size, double text_size) : Node{place}, size_{size} {
    mask = hit_area = Rect::of(size);
    on_drag = [this](Point by) { scroll_by(-by.y); };
    this->place<Box>("", {}, size, BoxStyle{{0xFFFFFF, 0.94}});
    const TextStyle style{.size = text_size, .align = Align::left, .valign = VAlign::top, .weight = Weight::medium};
    lines_ = &this->place<Text>("", {kMargin, kMargin}, Size{size.w - 3 * kMargin, kUnbounded}, Words{}, style);
    thumb_ = &this->place<Box>("", {size.w - kMargin, 0}, Size{kMargin, 0}, BoxStyle{style.color.faded(0.5)});
}

void TextArea::write(std::string text) {
    lines_->write(std::move(text));
    // A move of nothing still clamps the offset again, as the new text may be shorter.
    scroll_by(0);
}

bool TextArea::scroll(double notches) {
    scroll_by(-notches * kNotch);
    return true;
}

void TextArea::scroll_by(double distance) {
    // In a window 400 high, text of 760 makes a whole of 800: the offset runs to 400 and the thumb
    // is 200 high, ending flush with the foot.
    const double whole = std::max(size_.h, lines_->block().extent().h + 2 * kMargin);
    offset_ = std::clamp(offset_ + distance, 0.0, whole - size_.h);
    lines_->y = kMargin - offset_;
    thumb_->y = offset_ * size_.h / whole;
    thumb_->height = whole > size_.h ? size_.h * size_.h / whole : 0;
}

}  // namespace tefo
