#include "scenes/ending/harvest_basket.h"

#include "core/rules/harvest_report.h"
#include "ui/crops.h"

namespace tefo {
namespace {

/// The sheet's groups are named as the crops' own pictures are.
std::string basket_art(int vegeNo, int quality) {
    const std::string crop = crop_art(vegeNo);
    return "ending/harvests#" + crop.substr(crop.find('/') + 1) + (looks_poor(quality) ? "-poor" : "");
}

}  // namespace

HarvestBasket::HarvestBasket(const Place& place, int vegeNo, int quality, double scale)
    : Picture{place, basket_art(vegeNo, quality), scale} {}

}  // namespace tefo
