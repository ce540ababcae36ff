/*
 * Builds a card around its centre and shows its state through the plate's colours and a tick.
 * Hints use light alone, while mark sets both.
 */
#include "scenes/opening/route/choice_card.h"

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr Size kCard{392, 372};

}  // namespace

ChoiceCard::ChoiceCard(const Place& place, std::string_view picture, const Words& caption)
    : Pressable{place},
      plate_{face.place<Box>("", Rect::centred(kCard).corner(), kCard, BoxStyle{})},
      tick_{face.place<Picture>("", {kCard.w / 2 - 40, 40 - kCard.h / 2}, "opening/phone#read", 1.4)} {
    hit_area = Rect::centred(kCard);
    plate_.place<Picture>("", {16, 16}, fmt::format("opening/routes#{}", picture));
    plate_.place<Text>("sma_name", {14, 248}, Size{kCard.w - 28, 114}, caption,
                       TextStyle{.size = 44, .weight = Weight::heavy});
    // The plate was made with an empty style, and this gives it its first colours and hides the
    // tick.
    mark(false);
}

void ChoiceCard::light(bool lit) {
    plate_.style =
        lit ? BoxStyle{palette::kMaize, 36, palette::kDeepLeaf, 8} : BoxStyle{palette::kCream, 36, palette::kSoil, 4};
}

// Going through light also ends a hint that is still lit on a card that was not chosen.
void ChoiceCard::mark(bool chosen) {
    light(chosen);
    tick_.visible = chosen;
}

}  // namespace tefo
