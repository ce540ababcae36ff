/*
 * Maps the farmer's type to a translatable name and sets it on the plate.
 */
#include "ui/type_plate.h"

namespace tefo {

Words farmer_type_name(int farmers_type) {
    switch (farmers_type) {
        case kYouths: return _("Youths");
        case kMiddles: return _("Middles");
        case kWomen: return _("Women");
        case kSeniors: return _("Seniors");
        default: return {};
    }
}

TypePlate::TypePlate(const Place& place) : Widget{place} {
    this->place<Picture>("", {}, "ui/type-plate");
    // Read once, on placing; a later change of type does not alter the plate.
    this->place<Text>("f_name", {36, 12}, Size{224, 86}, farmer_type_name(game().farmers_type),
                      TextStyle{.color = palette::kCream});
}

}  // namespace tefo
