/*
 * Checks the arithmetic of a season's accounts on states and data built by hand, without files or
 * a game core. work_out_accounts computes income, cost and new money from the state, and
 * book_accounts then writes the result back into it. Amounts are cut to whole numbers along the
 * way, so the expected values depend on where that happens.
 */
#include "core/rules/accounts.h"

#include <gtest/gtest.h>

namespace tefo {
namespace {

// The first pair of crops sells for 126 and 103 and costs 36 and 65, a profit of 128; less 72 and
// plus 60, that is 116. The second pair earns 107, which leaves 35 after the 72, and 95 with the
// 60.
GameData youths_data() {
    GameData data;
    FarmerRecord& youths = data.balance.farmers[kYouths];
    youths.sikatu = 72;
    youths.chokin = 60;
    youths.vegi = {{{5, 180, 0.7, 126, 36}, {8, 99, 1.05, 103, 65}, {8, 86, 0.98, 84, 65}, {3, 225, 0.49, 110, 22}}};
    data.balance.farmers[5].vegi = {{{8, 92, 1.05, 96, 65}, {5, 172, 0.7, 120, 36}}};
    data.local.crops[kTomato] = {.vegeNo = kTomato, .labor = 0.22};
    data.local.crops[kBulbOnion] = {.vegeNo = kBulbOnion, .labor = 0.25};
    return data;
}

/// Incomes of 150 and 101, costs of 17 + 33 and 30 + 25: a profit of 146.
GameState season_sold(int shuukai) {
    GameState state;
    state.shuukai = shuukai;
    state.money = 69;
    state.start_money = 116;
    state.use_vegetable = {kTomato, kBulbOnion, kTomato, kBulbOnion};
    state.crop_vegetable = {200, 97};
    state.price_vegetable = {0.75, 1.05};
    state.cost_vegetable = {17, 30};
    return state;
}

TEST(Accounts, LastYearReproducesTheStartMoney) {
    GameState state;
    EXPECT_EQ(work_out_accounts(state, youths_data()).new_money(), 116);
    state.einou_vptr = 2;
    const Accounts accounts = work_out_accounts(state, youths_data());
    EXPECT_EQ(accounts.remaining(), 35);
    EXPECT_EQ(accounts.new_money(), 95);
}

TEST(Accounts, SpendingIsGivenBackAndChargedWithTheLabour) {
    GameState state = season_sold(2);
    state.route_type = 2;
    const Accounts accounts = work_out_accounts(state, youths_data());
    EXPECT_EQ(accounts.income(), 251);
    EXPECT_EQ(accounts.cost(), 105);
    EXPECT_EQ(accounts.new_money(), 116 + 146 - 72);

    book_accounts(state, youths_data(), accounts);
    EXPECT_EQ(state.money, 116);
    // The 115 comes from farmers[5]: 96 and 120 less 65 and 36.
    EXPECT_EQ(state.total_profit, (std::array<double, 3>{115, 146, 0})) << "route 2 has a last year of its own";
}

TEST(Accounts, CostsAboveTheIncomeAreForgiven) {
    GameState state = season_sold(2);
    state.crop_vegetable[1] = 10;
    const Accounts accounts = work_out_accounts(state, youths_data());
    // Ten units at 1.05 bring 10, less than the 32 they cost, so the cost stops at 10 and this
    // crop adds nothing.
    EXPECT_EQ(accounts.crops[1].cost, 10);
    EXPECT_EQ(accounts.new_money(), 116 + 100 - 72);
}

TEST(Accounts, PaidVisitsAreChargedOnceAndFreeOnesNever) {
    GameState state = season_sold(3);
    state.route_type1 = 1;
    const int without_visits = work_out_accounts(state, youths_data()).new_money();
    state.business_meeting = {1, 0, 0, 1, 0, 1, 0};
    // Three visits at 2 each were already paid from the money, so the result may fall by 6, not by
    // 12.
    state.money -= 6;
    EXPECT_EQ(work_out_accounts(state, youths_data()).cost(), 105 + 6);
    EXPECT_EQ(work_out_accounts(state, youths_data()).new_money(), without_visits - 6);

    state.route_type1 = 3;
    EXPECT_EQ(work_out_accounts(state, youths_data()).cost(), 105);
}

TEST(Accounts, DebtNeedsBothAShortfallAndEmptySavings) {
    GameState state = season_sold(2);
    state.crop_vegetable = {};
    // With the 47 given back, 25 makes 72, just what is due; 24 falls one short.
    state.money = 25;
    EXPECT_FALSE(work_out_accounts(state, youths_data()).in_debt());
    EXPECT_EQ(work_out_accounts(state, youths_data()).new_money(), 0);
    state.money = 24;
    EXPECT_TRUE(work_out_accounts(state, youths_data()).in_debt());
}

TEST(Accounts, LookingBackEndsOnWhatTheShopLeft) {
    GameState state = season_sold(2);
    state.einou_kenshuu = 1;
    state.end_shop[0] = 160;
    const Accounts accounts = work_out_accounts(state, youths_data());
    EXPECT_FALSE(accounts.in_debt());
    // The season alone gives 116 + 146 - 72 = 190, and the shop's 160 comes off that.
    EXPECT_EQ(accounts.new_money(), 190 - 160);
}

TEST(Accounts, ProfitTrend) {
    using enum ProfitTrend;
    // The bounds for 128 are 192, one and a half times as much, and 384, three times. From 0, a
    // profit of 1 counts as tripled and another 0 as a fall.
    for (const auto& [before, profit, trend] : {std::tuple{128.0, 127.0, fell},
                                                {128, 128, held},
                                                {128, 191, held},
                                                {128, 192, rose},
                                                {128, 384, tripled},
                                                {0, 1, tripled},
                                                {0, 0, fell}}) {
        GameState state = season_sold(2);
        state.total_profit = {before, profit, 0};
        EXPECT_EQ(profit_trend(state), trend) << before << " to " << profit;
        state.shuukai = 3;
        // In season 3 the last two entries count, so the leading 50 must not affect the trend.
        state.total_profit = {50, before, profit};
        EXPECT_EQ(profit_trend(state), trend) << before << " to " << profit;
    }
}

}  // namespace
}  // namespace tefo
