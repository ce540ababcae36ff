/*
 * Shows a crop's price as a row of coins on a rounded tag.
 */
#include "scenes/planning/survey/price_mark.h"

#include "core/rules/survey.h"
#include "stage/palette.h"
#include "stage/picture.h"

namespace tefo {

PriceMark::PriceMark(const Place& place, double price) : Node{place} {
    constexpr Rect kTag = Rect::centred({210, 72});
    constexpr double kCoinPitch = 60;
    const int level = market_price_level(price);
    this->place<Box>("", kTag.corner(), kTag.size(), BoxStyle{palette::kCream, kTag.h / 2, palette::kDeepSoil, 5});
    // Centres the row: two coins stand at -30 and 30, three at -60, 0 and 60. Dividing by 2.0
    // keeps the half step.
    for (int coin = 0; coin < level; ++coin)
        this->place<Picture>("", {(coin - (level - 1) / 2.0) * kCoinPitch, 0}, "ui/kit#coin", 0.52);
}

}  // namespace tefo
