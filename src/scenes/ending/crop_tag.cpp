/*
 * Builds the sign anew on each `show`, which also points `weight_` and `stars_` at the new parts
 * for `show_weight` to change. As `show` brings the weight back, `show_weight(false)` has to
 * follow it each time.
 */
#include "scenes/ending/crop_tag.h"

#include "scenes/ending/harvest_basket.h"
#include "stage/palette.h"
#include "stage/text.h"
#include "ui/crops.h"

namespace tefo {

void CropTag::show(int vegeNo, int harvest, int quality) {
    constexpr int kBestQuality = 5;
    constexpr TextStyle kPainted{.size = 48, .color = palette::kCream, .weight = Weight::heavy};
    remove_children();
    // Placed first, so that the sign lies in front of it.
    place<HarvestBasket>("ph1", {0, 24}, vegeNo, quality, 0.68);
    place<Box>("", {-260, 0}, Size{520, 156}, BoxStyle{palette::kDeepSoil, 24, palette::kPaper, 6});
    place<Text>("vegi_name", {-240, 8}, Size{480, 70}, crop_name(vegeNo), kPainted);

    Node& weight = place("");
    weight.place<Text>("syukaku_1_num", {-246, 74}, Size{150, 74}, shown_number(harvest),
                       TextStyle{.size = 56, .color = palette::kCream, .align = Align::right, .weight = Weight::heavy});
    weight.place<Text>("", {-92, 82}, Size{66, 64}, "kg", TextStyle{.size = 42, .color = palette::kCream});
    weight_ = &weight;
    Node& medal1 = place("medal1", {14, 110});
    stars_ = &medal1;
    for (int star = 0; star < kBestQuality; ++star) {
        // A quality of 3 gives three large bright stars and two small dull ones.
        const bool earned = star < quality;
        medal1.place<Picture>("", {star * 50.0, 0}, "ui/kit#glyph-star", earned ? 0.8 : 0.5)
            .tinted(earned ? palette::kMaize : palette::kSoil);
    }
}

void CropTag::show_weight(bool shown) {
    // Five stars at steps of 50 span 200, so -100 centres them. The other value repeats the x that
    // `show` gives them.
    constexpr double kStarsAlone = -100;
    constexpr double kStarsBeside = 14;
    // Nothing has been shown yet; `show` sets both pointers together.
    if (weight_ == nullptr) return;
    weight_->visible = shown;
    stars_->x = shown ? kStarsBeside : kStarsAlone;
}

}  // namespace tefo
