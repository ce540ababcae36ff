/*
 * Turns a crop number, counted from 1, into its name and its picture's path; the two tables must
 * keep the same order.
 */
#include "ui/crops.h"

#include <algorithm>

#include "core/game_state.h"

namespace tefo {

Words crop_name(int vegeNo) {
    const std::array names{_("Passion fruit"), _("Potato"), _("Cabbage"),    _("Carrot"), _("Tomato"),
                           _("French bean"),   _("Cowpea"), _("Bulb onion"), _("Kale"),   _("Coffee")};
    return is_crop(vegeNo) ? names.at(vegeNo - 1) : Words{};
}

std::string crop_art(int vegeNo) {
    constexpr std::array kFiles{"passion-fruit", "potato", "cabbage",    "carrot", "tomato",
                                "french-bean",   "cowpea", "bulb-onion", "kale",   "coffee"};
    // A number out of range takes the nearest crop, so 0 gives the passion fruit.
    return std::string{"crops/"} + kFiles.at(std::clamp(vegeNo, 1, kCropCount) - 1);
}

}  // namespace tefo
