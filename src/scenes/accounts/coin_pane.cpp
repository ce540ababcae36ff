/*
 * Draws the coloured frames that stand behind groups of coins, and a slip that writes three steps
 * as a sum. Both are hidden until first drawn, and each drawing clears the children and builds
 * them anew, so they can be called again for another step or width. The frames take their edges
 * from the caller, while the slip has a fixed size and leaves its position to the caller.
 */
#include "scenes/accounts/coin_pane.h"

namespace tefo {
namespace {

constexpr double kTop = 170;
constexpr double kHeight = 862;
/// Room for the caption alone: the totals are the step titles' and the money meter's to tell.
constexpr double kHeading = 126;
constexpr double kFoot = 36;
constexpr double kRim = 6;
constexpr double kCorner = 28;
constexpr double kIconRoom = 84;
/// A narrower pane has room for its caption alone.
constexpr double kNarrowestWithIcon = 250;

}  // namespace

CoinPane::CoinPane(const Place& place) : Widget{place} {
    visible = false;
}

void CoinPane::enclose(Step step, double left, double right) {
    // Must come first: it clears the old children and sets width_, which the heading is measured
    // by.
    draw(step, left, right, kHeading, kFoot);
    const StepLook& look = look_of(step);
    // A pane 240 wide gets an indent of 6 and no icon; from 250 up the indent is 84 and the icon
    // is drawn.
    const double indent = width_ < kNarrowestWithIcon ? kRim : kIconRoom;
    if (indent == kIconRoom) {
        constexpr double kMiddle = kHeading / 2;
        place<Box>("", {10, kMiddle - 36}, Size{72, 72}, BoxStyle{palette::kCream, 36});
        place<Picture>("", {46, kMiddle}, look.art, 0.31);
    }
    place<Text>("tit", {indent, 8}, Size{width_ - indent - kRim - 4, kHeading - 24}, data().text(look.caption),
                TextStyle{.size = 46, .color = palette::kCream, .weight = Weight::heavy});
}

void CoinPane::surround(Step step, double left, double right) {
    // Edged alike all round: a bar with nothing in it would read as a caption left out.
    draw(step, left, right, kRim, kRim);
}

void CoinPane::draw(Step step, double left, double right, double heading, double foot) {
    width_ = right - left;
    remove_children();
    set({.x = left, .y = kTop, .visible = true});
    // With a heading and foot the inside is 862 - 126 - 36 = 700 high; with a rim all round it is
    // 850.
    const Size inside{width_ - 2 * kRim, kHeight - heading - foot};
    // Shadow, coloured body and pale inside are placed in this order so that each lies over the
    // one before.
    place<Box>("", {0, 10}, Size{width_, kHeight}, BoxStyle{palette::kInk.faded(0.2), kCorner});
    place<Box>("", {}, Size{width_, kHeight}, BoxStyle{look_of(step).color, kCorner});
    // A thin rim follows the rounded corners; under a heading and over a foot the inside is square.
    const double inner_corner = heading == kRim ? kCorner - kRim : 0;
    place<Box>("", {kRim, heading}, inside, BoxStyle{palette::kWhite.faded(0.9), inner_corner});
}

SumSlip::SumSlip(const Place& place) : Widget{place} {
    visible = false;
}

void SumSlip::write(const Accounts& accounts, Step first) {
    constexpr double kRow = 160;
    constexpr double kTop = 20;
    constexpr double kSign = 26;
    constexpr double kWords = 160;
    remove_children();
    place<Box>("", {0, 10}, kSize, BoxStyle{palette::kInk.faded(0.2), 28});
    place<Box>("", {}, kSize, BoxStyle{palette::kCream, 28});
    for (std::size_t row = 0; row < 3; ++row) {
        // Relies on the values of Step running in the order of the sum, and on `first` having two
        // steps after it. From income, the rows read income, minus cost, equals profit.
        const auto step = static_cast<Step>(static_cast<std::size_t>(first) + row);
        const StepLook& look = look_of(step);
        // The rows start at 20, 180 and 368. The extra 28 before the last makes room for the line
        // drawn at 180 + 160 + 12 = 352.
        const double y = kTop + kRow * static_cast<double>(row) + (row == 2 ? 28 : 0);
        if (row > 0) {
            place<Box>("", {6, y + kRow / 2 - kSign}, Size{2 * kSign, 2 * kSign}, BoxStyle{look.color, kSign});
            place<Text>("sign", {6, y + kRow / 2 - kSign}, Size{2 * kSign, 2 * kSign}, row == 1 ? "\u2212" : "=",
                        TextStyle{.size = 46, .color = palette::kCream, .weight = Weight::heavy});
        }
        place<Box>("", {64, y + kRow / 2 - 44}, Size{88, 88}, BoxStyle{palette::kWhite, 44, look.color, 6});
        place<Picture>("", {108, y + kRow / 2}, look.art, 0.33);
        // A long caption takes two lines, and stays just over its total.
        place<Text>("caption", {kWords, y}, Size{kSize.w - kWords - 12, 102}, data().text(look.caption),
                    TextStyle{.size = 38,
                              .color = look.color,
                              .align = Align::left,
                              .valign = VAlign::bottom,
                              .weight = Weight::heavy});
        const int total = total_of(step, accounts);
        place<Text>("total", {kWords, y + 98}, Size{kSize.w - kWords - 12, 62}, shown_number(total),
                    TextStyle{.size = 56,
                              .color = total < 0 ? palette::kDeepTomato : palette::kInk,
                              .align = Align::left,
                              .weight = Weight::heavy});
        if (row == 1) place<Box>("", {24, y + kRow + 12}, Size{kSize.w - 48, 6}, BoxStyle{palette::kInk, 3});
    }
    visible = true;
}

}  // namespace tefo
