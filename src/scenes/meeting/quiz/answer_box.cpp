/*
 * Draws an answer card and ties its two looks to two labelled frames. choose() moves to a frame,
 * whose script recolours the card and the mark, and chosen() reads the label back, so there is no
 * separate flag to keep in step.
 */
#include "scenes/meeting/quiz/answer_box.h"

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr Size kMark{64, 64};
constexpr double kMargin = 20;
// The mark with a margin on either side: the text begins 104 from the card's left edge.
constexpr double kTextLeft = kMark.w + 2 * kMargin;
constexpr double kRadius = 28;

}  // namespace

AnswerBox::AnswerBox(const Place& place, Size size, bool one_of_several)
    : Clip{place},
      btn{this->place<Pressable>("btn")},
      textbox_{btn.face.place<Text>("textbox", Rect::centred(size).corner() + Point{kTextLeft, 6},
                                    Size{size.w - kTextLeft - kMargin, size.h - 12}, "",
                                    TextStyle{.size = 44, .align = Align::left, .min_size = 44, .line_height = 1.15})} {
    const Point corner = Rect::centred(size).corner();
    btn.face.place<Box>("", corner + Point{0, 8}, size, BoxStyle{Color{0xC9B183}, kRadius});
    Box& card = btn.face.place<Box>("", corner, size, BoxStyle{palette::kCream, kRadius, palette::kCream, 6});
    Box& mark = card.place<Box>("", {kMargin, (size.h - kMark.h) / 2}, kMark,
                                BoxStyle{palette::kWhite, one_of_several ? 14 : kMark.w / 2, palette::kDeepLeaf, 6});
    Picture& tick = mark.place<Picture>("", {kMark.w / 2, kMark.h / 2}, "ui/kit#glyph-check", 0.75);
    // The text was placed in the initialiser list, before the card, and would otherwise lie
    // beneath it.
    textbox_.bring_to_front();

    // "off" must be frame 1, so that a new box starts unchosen.
    int frame = 0;
    for (const bool on : {false, true}) {
        add_label(++frame, on ? "on" : "off");
        add_script(frame, [&card, &mark, &tick, on] {
            card.style.fill = on ? palette::kMaize : palette::kCream;
            mark.style.fill = on ? palette::kDeepLeaf : palette::kWhite;
            tick.visible = on;
        });
    }
}

}  // namespace tefo
