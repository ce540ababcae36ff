#include "scenes/accounts/coin_pane.h"

namespace tefo {
namespace {

constexpr double kTop = 170;
constexpr double kHeight = 862;
/// Room for the caption over the total.
constexpr double kHeading = 126;
constexpr double kCaption = 50;
constexpr double kFoot = 36;
constexpr double kRim = 6;
constexpr double kIconRoom = 84;
/// A narrower pane has room for its caption alone.
constexpr double kNarrowestWithIcon = 250;

}  // namespace

CoinPane::CoinPane(const Place& place) : Widget{place} {
    visible = false;
}

void CoinPane::enclose(Step step, int total, double left, double right) {
    const StepLook& look = look_of(step);
    width_ = right - left;
    remove_children();
    set({.x = left, .y = kTop, .visible = true});

    const Size inside{width_ - 2 * kRim, kHeight - kHeading - kFoot};
    place<Box>("", {0, 10}, Size{width_, kHeight}, BoxStyle{palette::kInk.faded(0.2), 28});
    place<Box>("", {}, Size{width_, kHeight}, BoxStyle{look.color, 28});
    place<Box>("", {kRim, kHeading}, inside, BoxStyle{palette::kWhite.faded(0.9)});

    const double indent = width_ < kNarrowestWithIcon ? kRim : kIconRoom;
    if (indent == kIconRoom) {
        constexpr double kMiddle = kHeading / 2;
        place<Box>("", {10, kMiddle - 36}, Size{72, 72}, BoxStyle{palette::kCream, 36});
        place<Picture>("", {46, kMiddle}, look.art, 0.31);
    }
    const Size line{width_ - indent - kRim - 4, kCaption};
    place<Text>("tit", {indent, 8}, line, data().text(look.caption), TextStyle{.size = 40, .color = palette::kCream});
    place<Text>("total", {indent, 8 + kCaption}, Size{line.w, kHeading - kCaption - 18}, std::to_string(total),
                TextStyle{.size = 58, .color = total < 0 ? Color{0xFFB8A8} : palette::kCream, .weight = Weight::heavy});
}

Point CoinPane::illustrate(std::string_view art) {
    const Point middle{width_ - kIllustrationRoom / 2 - kRim, kHeight - kFoot - 150};
    place<Picture>("", middle, art, 1.5);
    return position() + middle;
}

}  // namespace tefo
