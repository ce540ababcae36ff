/*
 * Builds a meeting card with all its looks stacked in one place and then switches between them by
 * visibility alone. The constructor makes the back, the panel, the portrait, the trade picture,
 * the tick and the coin once. show() only turns them on and off, so changing side never creates or
 * removes a node. flip() animates the width and leaves the side as it is.
 */
#include "scenes/meeting/partner_card.h"

#include "core/rules/meeting.h"
#include "scenes/meeting/partners.h"
#include "stage/palette.h"
#include "ui/figure.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

// Two rows of them stand clear of the comment strip at the foot of the screen.
constexpr Rect kCard = Rect::centred({304, 384});
constexpr double kPicture = 212;
constexpr Point kPictureMiddle{0, kCard.y + Panel::kBand + 10 + kPicture / 2};

}  // namespace

// front_ is shifted back by the panel's corner, so that what lies on it is measured from the
// card's middle. The fields are set in the order they are declared, so front_ must stay ahead of
// the four nodes placed on it.
PartnerCard::PartnerCard(const Place& place, int number, bool priced)
    : Pressable{place},
      back_{face.place<Picture>("", {}, "ui/kit#card-back", 1.1)},
      front_{face.place<Panel>("", kCard.corner(), kCard.size()).place("", kCard.corner() * -1)},
      man_{front_.place("man", kPictureMiddle)},
      work_{front_.place("work", kPictureMiddle)},
      tick_{front_.place("", {kCard.right() - 34, kCard.y + 34})},
      coin_{front_.place("coin", {kCard.right() - 64, kCard.y + 22})} {
    // Numbers 1 to 4 fill the upper row and 5 to 8 the lower. Card 6 gets row 1 and column 1, so
    // it stands at 778, 732.
    const int row = (number - 1) / 4;
    set({.x = 460 + 318.0 * ((number - 1) % 4), .y = 332 + 400.0 * row});
    hit_area = kCard;

    const bool own = number == kOwn;
    // The player's card has no entry among the partners, and looking up number 8 would throw, so
    // `own` is tested before each lookup.
    man_.place<Portrait>("", {-kPicture / 2, -kPicture / 2}, own ? cast::kFarmer : partner_numbered(number).who,
                         kPicture);
    if (!own) work_.place<Picture>("", {}, partner_art(number, 0), 0.86);
    front_.place<Text>("trade", {kCard.x + 4, kCard.bottom() - 124}, Size{kCard.w - 8, 120},
                       own ? _("You") : partner_numbered(number).trade, TextStyle{.size = 44});
    tick_.place<Box>("", {-44, -44}, Size{88, 88}, BoxStyle{palette::kDeepLeaf, 44, palette::kCream, 6});
    tick_.place<Picture>("", {}, "ui/kit#glyph-check", 0.9);
    if (priced) {
        Box& tag = coin_.place<Box>("", {-70, -36}, Size{140, 72}, BoxStyle{palette::kCream, 36, palette::kSoil, 5});
        tag.place<Picture>("", {38, 36}, "ui/kit#coin", 0.5);
        tag.place<Text>("price", {66, 0}, Size{60, 72}, std::to_string(kVisitPrice), TextStyle{.size = 48});
    }
    show(Side::blank);
}

void PartnerCard::show(Side side) {
    side_ = side;
    back_.visible = side == Side::blank;
    // The parent is the panel itself. Hiding front_ alone would leave an empty panel over the
    // back.
    front_.parent()->visible = side != Side::blank;
    man_.visible = side == Side::face || side == Side::visited;
    work_.visible = side == Side::business;
    tick_.visible = side == Side::visited;
    // This is true for a blank card too, but the coin lies inside the panel, which is hidden then.
    coin_.visible = side != Side::visited;
}

// Call show() first if the turn is to bring up another side.
void PartnerCard::flip() {
    set({.scale_x = 0.05});
    tween({.scale_x = 1}, 400_ms, {.ease = Easing::backOut});
}

}  // namespace tefo
