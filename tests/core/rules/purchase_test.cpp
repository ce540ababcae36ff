/*
 * Checks what the seed shop offers, what it charges and when it turns a tool down. The fixture
 * grows tomato and bulb onion, items 5 and 8, and high quality seed has the plain item number plus
 * 10.
 */
#include "core/rules/purchase.h"

#include <gmock/gmock.h>

namespace tefo {
namespace {

using testing::ElementsAre;

struct PurchaseRules : testing::Test {
    PurchaseRules() {
        state.use_vegetable = {kTomato, kBulbOnion};
        data.local.crops[kTomato] = {.pesticide = 6, .seed = 16.5, .seedh = 34.4};
        data.local.crops[kBulbOnion] = {.pesticide = 4, .seed = 30.5};
    }
    std::vector<int> items(bool only_for_sale) const {
        std::vector<int> found;
        for (const SeedOffer& offer : seed_offers(state)) {
            if (offer.for_sale() || !only_for_sale) found.push_back(offer.item);
        }
        return found;
    }
    GameState state;
    GameData data;
};

TEST_F(PurchaseRules, OffersTheSeasonsSeedFirstAndHighQualityOnlyFromTheSupplier) {
    EXPECT_THAT(items(false), ElementsAre(5, 8, 1, 2, 3, 4, 6, 7, 9, 10));
    EXPECT_THAT(items(true), ElementsAre(5, 8));
    state.business_meeting[kSeedPartner] = 1;
    EXPECT_THAT(items(true), ElementsAre(5, 15, 8, 18));
}

TEST_F(PurchaseRules, RoundsSeedPricesAndGivesAwayWhatTheFileLacks) {
    EXPECT_EQ(seed_price(data, 5), 17);
    EXPECT_EQ(seed_price(data, 15), 34);
    EXPECT_EQ(seed_price(data, kKale), 0);
}

TEST_F(PurchaseRules, KeepsBackTheUnroundedPriceOfMissingSeed) {
    state.money = 51;
    // The missing seed costs 16.5 + 30.5 = 47, which leaves 4 of the 51. Rounded prices would keep
    // back 48. Pesticide costs 6 + 4 = 10 and does not fit.
    EXPECT_FALSE(is_tool_refused(state, data, 2));
    EXPECT_TRUE(is_tool_refused(state, data, kPesticide));
    record_seed(state, {15, 0}, 34);
    state.money = 34;
    // The onion seed is still missing, so 30.5 is kept back and the remaining 3.5 is too little
    // for tool 2.
    EXPECT_TRUE(is_tool_refused(state, data, 2));
    record_seed(state, {8, 1}, 31);
    state.money = 0;
    // With seed bought for both crops nothing is kept back, and the tool is not refused even at 0.
    EXPECT_FALSE(is_tool_refused(state, data, kPesticide));
}

TEST_F(PurchaseRules, SharesTheCostOfToolsBetweenTheCrops) {
    for (const int tool : {kPesticide, 2, 5}) record_tool(state, data, tool);
    // Pesticide charges the crops their own 6 and 4, while tools 2 and 5 together add 4 to each.
    EXPECT_THAT(state.cost_vegetable, ElementsAre(10, 8));
    EXPECT_THAT(state.seed_shop, ElementsAre(0, 0, 0, 0, 1, 1));
}

}  // namespace
}  // namespace tefo
