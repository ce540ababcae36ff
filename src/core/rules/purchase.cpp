/*
 * Lists and prices the seeds and tools, and records purchases as flags in seed_shop and costs per
 * crop. Nothing here takes money from the player, so the caller has to. The harvest later reads
 * the same flags.
 */
#include "core/rules/purchase.h"

#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

constexpr double kFarmToolPrice = 4;

/// What a tool adds to the cost of one of the two crops.
double share_of_tool(const GameState& state, const GameData& data, int tool, int crop) {
    // Pesticide costs what each crop's record says; any other tool costs 4, split evenly as 2 and
    // 2.
    return tool == kPesticide ? data.crop(state.use_vegetable.at(crop)).pesticide : kFarmToolPrice / 2;
}

}  // namespace

std::vector<SeedOffer> seed_offers(const GameState& state) {
    std::vector<SeedOffer> offers;
    for (const int crop : {0, 1}) {
        const int vegeNo = state.use_vegetable.at(crop);
        offers.push_back({vegeNo, crop});
        if (state.business_meeting[kSeedPartner] == 1) offers.push_back({vegeNo + kCropCount, crop});
    }
    for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
        // These keep the default crop of -1, so they are shown but not for sale.
        if (vegeNo != state.use_vegetable[0] && vegeNo != state.use_vegetable[1]) offers.push_back({vegeNo});
    }
    return offers;
}

int seed_price(const GameData& data, int item) {
    const CropRecord& record = data.crop(crop_of_seed(item));
    // Rounds to the nearest whole price, halves upward: 12.5 becomes 13.
    return whole(std::floor((is_quality_seed(item) ? record.seedh : record.seed) + 0.5));
}

void record_seed(GameState& state, const SeedOffer& offer, int price) {
    state.seed_shop.at(is_quality_seed(offer.item) ? quality_seed_index(offer.crop) : standard_seed_index(offer.crop)) =
        1;
    state.cost_vegetable.at(offer.crop) += price;
}

bool has_seed(const GameState& state, int crop) {
    return state.seed_shop.at(standard_seed_index(crop)) != 0 || state.seed_shop.at(quality_seed_index(crop)) != 0;
}

bool has_both_seeds(const GameState& state) {
    return has_seed(state, 0) && has_seed(state, 1);
}

bool is_tool_for_sale(const GameState& state, int tool) {
    return state.business_meeting.at(tool == kPesticide ? kPesticidePartner : kToolsPartner) != 0;
}

double tool_price(const GameState& state, const GameData& data, int tool) {
    return share_of_tool(state, data, tool, 0) + share_of_tool(state, data, tool, 1);
}

bool is_tool_refused(const GameState& state, const GameData& data, int tool) {
    if (has_both_seeds(state)) return false;
    double hituyou = 0;
    for (const int crop : {0, 1}) {
        // Reserves the standard seed price for each crop still without seed. If 12 is needed and
        // the tool costs 4, the player must hold at least 16; exactly 16 is enough.
        if (!has_seed(state, crop)) hituyou += data.crop(state.use_vegetable.at(crop)).seed;
    }
    return state.money < hituyou + tool_price(state, data, tool);
}

void record_tool(GameState& state, const GameData& data, int tool) {
    // All the farm tools share one flag, while each purchase still adds its cost.
    state.seed_shop.at(tool == kPesticide ? kPesticideIndex : kToolsIndex) = 1;
    for (const int crop : {0, 1}) state.cost_vegetable.at(crop) += share_of_tool(state, data, tool, crop);
}

}  // namespace tefo
