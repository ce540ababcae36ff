/*
 * Lays out one saved game on a plate, once, in the constructor. Afterwards `light` changes the
 * plate's style and nothing else.
 */
#include "scenes/opening/title/slot_tile.h"

#include "stage/palette.h"
#include "stage/text.h"
#include "ui/figure.h"
#include "ui/portrait.h"

namespace tefo {

SlotTile::SlotTile(const Place& place, int No, const SlotSummary& game)
    : Pressable{place}, plate_{face.place<Box>("", Rect::centred(kSize).corner(), kSize, BoxStyle{})} {
    hit_area = Rect::centred(kSize);
    plate_.place<Portrait>("Pkao", {12, 10}, cast::farmer_of(game.farmers_type), 78);
    constexpr Size kName{284, 88};
    constexpr TextStyle kNameStyle{.align = Align::left, .min_size = 16};
    // The name is broken into lines for this very size and style, so the text must be given the
    // same two.
    plate_.place<Text>("Pname", {100, 4}, kName, name_in_lines(game.farmers_name, kName, kNameStyle), kNameStyle);
    plate_.place<Text>("Pno", kNumber.corner(), kNumber.size(), std::to_string(No),
                       TextStyle{.size = 36, .color = palette::kDeepLake, .weight = Weight::heavy});
    plate_.place<Text>("Pdatim", {16, 86}, Size{416, 48}, game.datim,
                       TextStyle{.size = 36, .weight = Weight::medium, .min_size = 30});
    if (game.shuukai == kFinishedGame) plate_.place<Picture>("endmc", {10, 26}, "ui/kit#medal", 0.36).centred();
    // The plate was made with an empty style and gets its first real one here.
    light(false);
}

// Sets the whole style each time, so repeated calls do no harm.
void SlotTile::light(bool chosen) {
    plate_.style =
        chosen ? BoxStyle{palette::kMaize, 22, palette::kDeepLeaf, 7} : BoxStyle{palette::kPaper, 22, {0xD9BE8E}, 3};
}

}  // namespace tefo
