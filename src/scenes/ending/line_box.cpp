/*
 * Draws a speech box sized to its line: the text is measured first, the field grows if needed, and
 * the box, its shadow, the pointer and the click mark are all placed from the result.
 */
#include "scenes/ending/line_box.h"

#include "stage/palette.h"
#include "stage/picture.h"
#include "ui/bubble.h"
#include "ui/layers.h"

namespace tefo {
namespace {

constexpr Rect kDrawnField{310, 100, 1150, 200};
constexpr double kBorder = 7;

ImagePtr pointer_image() {
    return markup_image(R"(<path d="M-44 -3Q-10 30 30 62Q20 24 24 -3" fill="#FFF6E3" stroke="#EE7F2D" stroke-width="7"
        stroke-linejoin="round"/><path d="M-48 -12H21V-1H-37Z" fill="#FFF6E3"/>)",
                        {-56, -14, 100, 84});
}

}  // namespace

LineBox::LineBox(const Place& place, const std::string& line, Side speaker, Language language) : Node{place} {
    set_layer(layer::kBubble);
    const TextStyle style{.size = language == Language::en ? 60.0 : 54.0, .align = Align::left};
    Rect field = kDrawnField;
    // Measured against the stage height rather than the field's, so that a long line reports the
    // height it really needs; 40 is spare room.
    const double needed = lay_out_text(line, {field.w, kStage.h}, style)->extent().h + 40;
    if (needed > field.h) {
        // A line that needs 260 moves the top from 100 to 50 and ends at 310, so a grown field
        // reaches 10 lower than the drawn one.
        field.y -= needed - field.h - 10;
        field.h = needed;
    }

    const Rect box{field.x - 50, field.y - 10, field.w + 160, field.h + 20};
    this->place<Box>("", box.corner() + Point{0, 12}, box.size(), BoxStyle{palette::kInk.faded(0.2), 44});
    this->place<Box>("box", box.corner(), box.size(), BoxStyle{palette::kCream, 44, palette::kOrange, kBorder});
    const bool right = speaker == Side::right;
    this->place<Picture>("sayu", {right ? box.right() - 230 : box.x + 130, box.bottom()}, pointer_image()).scale_x =
        right ? 1 : -1;
    this->place<Text>("textbox", field.corner(), field.size(), line, style);
    this->place<GoOnMark>("", {box.right() - 62, box.bottom() - 58}, *this);
}

}  // namespace tefo
