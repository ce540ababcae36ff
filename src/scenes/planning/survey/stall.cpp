/*
 * Draws one stall in layers and plays what happens to it. A visit is recorded at once in visitor_,
 * which also silences the trader's calls, and closing takes away the button's action as the
 * shutter comes down. MarketStreet decides when each of these happens.
 */
#include "scenes/planning/survey/stall.h"

#include <fmt/format.h>

#include "scenes/planning/survey/price_mark.h"
#include "stage/palette.h"
#include "ui/crops.h"

namespace tefo {
namespace {

constexpr Rect kOutline{-215, -432, 430, 436};
/// The board overhangs the awning a little, so that the longest name stands at full size with room to spare.
constexpr Rect kNameBoard{-212, -423, 424, 62};
constexpr Rect kClosedSign{-123, -231, 246, 78};
/// Of the shutter, when it is down.
constexpr Rect kOpening{-195, -335, 390, 340};

/// The trader stands between the back wall and the counter.
Figure& place_booth(Node& face, int vegeNo) {
    face.place<Picture>("", {}, "planning/stalls#back");
    Node& behind_counter = face.place("");
    // Ends at -432 + 330 = -102, so the trader, whose feet are at 42, shows only above that
    // height.
    behind_counter.mask = Rect{kOutline.x, kOutline.y, kOutline.w, 330};
    Figure& trader = behind_counter.place<Figure>(fmt::format("tenin{}", vegeNo), {0, 42}, stallholder_of(vegeNo),
                                                  Facing::left, 0.58);
    face.place<Picture>("", {}, fmt::format("planning/stalls#v{}", vegeNo));
    face.place<Text>("name", kNameBoard.corner(), kNameBoard.size(), crop_name(vegeNo),
                     TextStyle{.weight = Weight::heavy});
    return trader;
}

}  // namespace

std::string stallholder_of(int vegeNo) {
    return fmt::format("stallholder-{}", vegeNo);
}

// Members are initialised in the order of their declaration, so button has to stay declared first:
// the booth and the shutter are placed on its face.
Stall::Stall(const Place& place, int vegeNo, double price)
    : Node{place},
      button{this->place<Pressable>(fmt::format("sel_shop_btn_{}", vegeNo))},
      vegeNo_{vegeNo},
      tenin_{place_booth(button.face, vegeNo)},
      closed_{button.face.place("closed")},
      sekasi_{this->place<Picture>(fmt::format("sekasi{}", vegeNo), {112, -300}, "planning/stalls#call")} {
    button.hit_area = kOutline;
    button.face.place<PriceMark>(fmt::format("market_price{}", vegeNo), {40, -56}, price);
    // It was placed before the price mark, which would otherwise be drawn over the shutter.
    closed_.bring_to_front();
    closed_.mask = kOpening;
    closed_.visible = sekasi_.visible = false;
}

void Stall::receive(int member, std::string_view who) {
    constexpr double kBesideCounter = -170;
    // Set before the walk begins, so the stall counts as taken while the member is still on the
    // way.
    visitor_ = member;
    Figure& visitor =
        place<Figure>(fmt::format("sel_man_{}", vegeNo_), {kBesideCounter - 150, 26}, who, Facing::right, 0.54);
    visitor.walk_to(kBesideCounter, 700_ms);
    visitor.pose("pose5");
    tenin_.face("f8");
}

void Stall::close() {
    button.on_click = {};
    closed_.visible = true;
    // hurry animates rotation and visibility but not alpha, so this also hides a call still in
    // progress.
    sekasi_.set({.alpha = 0});
    // Starts one opening's height too high, where the mask hides it, and slides down to 0.
    Picture& shutter = closed_.place<Picture>("", {0, -kOpening.h}, "planning/stalls#shutter");
    shutter.place<Text>("sign", kClosedSign.corner(), kClosedSign.size(), _("Closed"),
                        TextStyle{.color = palette::kCream});
    shutter.tween({.y = 0}, Easing::HIDE_DURATION);
}

void Stall::hurry() {
    if (is_closed() || visitor_ != 0) return;
    tenin_.face("f2");
    sekasi_.set({.rotation = -12, .visible = true});
    sekasi_.tween({.rotation = 12, .visible = false}, 230_ms, {.ease = Easing::quadInOut, .repeat = 9, .yoyo = true});
}

}  // namespace tefo
