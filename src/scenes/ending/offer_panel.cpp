/*
 * Shows one offer on a board whose contents are rebuilt by each call of show(), while the frame
 * and the tick stay and are just switched by mark(). The panel starts hidden, show() brings it up
 * unmarked, and hiding it again is left to the caller.
 */
#include "scenes/ending/offer_panel.h"

#include "core/rules/sales_lines.h"
#include "stage/palette.h"
#include "stage/text.h"

namespace tefo {
namespace {

constexpr Rect kBoard = Rect::centred({430, 236});
// Leaves 236 - 78 - 8 = 150 for the cream field, which is the height of the price text as well.
constexpr double kHeading = 78;

}  // namespace

// frame_ and tick_ are siblings of board_, not its children, so emptying board_ in show() leaves
// both references valid.
OfferPanel::OfferPanel(const Place& place)
    : Node{place},
      frame_{this->place<Box>("", kBoard.grown(16).corner(), kBoard.grown(16).size(), BoxStyle{palette::kMaize, 42})},
      board_{this->place("")},
      tick_{this->place("", {kBoard.right() - 8, kBoard.y - 4})} {
    this->place<Picture>("", {0, kBoard.bottom()}, "ending/crate#crate").set_layer(-1);
    tick_.place<Box>("", {-46, -46}, Size{92, 92}, BoxStyle{palette::kDeepLeaf, 46, palette::kCream, 7});
    tick_.place<Picture>("", {}, "ui/kit#glyph-check", 0.9);
    visible = false;
}

void OfferPanel::show(const Offer& offer, Form form) {
    const bool unit = form == Form::unit_price;
    const Color color = unit ? palette::kDeepLake : palette::kPlum;
    board_.remove_children();
    board_.place<Box>("", kBoard.corner(), kBoard.size(), BoxStyle{color, 28});
    board_.place<Box>("", kBoard.corner() + Point{8, kHeading}, Size{kBoard.w - 16, kBoard.h - kHeading - 8},
                      BoxStyle{palette::kCream, 22});
    board_.place<Text>("total_hj", kBoard.corner() + Point{20, 0}, Size{kBoard.w - 40, kHeading},
                       unit ? _("For 1 kg") : _("For all of it"), TextStyle{.size = 48, .color = palette::kCream});
    board_.place<Text>(unit ? "p_price" : "p_t_price", {kBoard.x + 14, kBoard.y + kHeading}, Size{252, 150},
                       unit ? unit_price_text(offer.price) : shown_number(offer.t_price),
                       TextStyle{.size = 98, .color = color, .align = Align::right, .weight = Weight::heavy});
    board_.place<Text>("", {kBoard.x + 276, kBoard.y + kHeading + 56}, Size{136, 70}, _("tefo"),
                       TextStyle{.size = 42, .align = Align::left});
    // A panel is used again for the next crop, so the mark of the last pick has to go before it is
    // seen.
    mark(false);
    set({.scale = 0.3, .visible = true});
    tween({.scale = 1}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
}

void OfferPanel::mark(bool picked) {
    frame_.visible = tick_.visible = picked;
}

}  // namespace tefo
