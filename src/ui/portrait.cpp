#include "ui/portrait.h"

#include "stage/palette.h"
#include "ui/figure.h"
#include "ui/rig.h"

namespace tefo {

Portrait::Portrait(const Place& place, std::string_view who, double side)
    : Box{place, {side, side}, {palette::kSky, side / 6}} {
    const Rig* rig = Rig::find(who);
    if (rig == nullptr) return;
    const double rim = side / 16;
    const double scale = side / 235;
    Node& window = this->place("");
    window.mask = own_bounds().grown(-rim);
    const Point feet = Point{side / 2, side / 2} - rig->head().centre() * scale;
    window.place<Figure>("", feet, who, Facing::right, scale).has_shadow = false;
    this->place<Box>("", {}, Size{side, side},
                     BoxStyle{palette::kCream.faded(0), side / 6, palette::kDeepLake, rim + 1});
}

}  // namespace tefo
