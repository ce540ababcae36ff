/*
 * Checks how the accounts become columns of coins, and how many coins go to profit, living and
 * savings.
 */
#include "core/rules/coin_layout.h"

#include <gtest/gtest.h>

namespace tefo {
namespace {

CoinLayout layout_of(double income0, double cost0, double income1, double cost1, double chokin = 60) {
    return CoinLayout{Accounts{.crops = {{{.income = income0, .cost = cost0}, {.income = income1, .cost = cost1}}},
                               .sikatu = 72,
                               .chokin = chokin}};
}

TEST(CoinLayout, EachCropStartsAColumnOfItsOwn) {
    // A coin stands for 3 and a column holds 50, so 150 fills one column exactly, while 151 needs
    // a 51st coin and pushes the next crop one column on.
    EXPECT_EQ(layout_of(150, 30, 90, 30).income_column, (std::array{4, 5}));
    EXPECT_EQ(layout_of(151, 30, 90, 30).income_column, (std::array{4, 6}));
    EXPECT_EQ(CoinLayout::spot(4, 49), (Point{837, 398}));
    // Index 50 no longer fits in column 4 and lands at the foot of the next one.
    EXPECT_EQ(CoinLayout::spot(4, 50), (Point{905, 986}));
}

TEST(CoinLayout, LargeCostsPushTheIncomeAside) {
    const CoinLayout layout = layout_of(900, 301, 600, 300);
    // A cost of 301 rounds up to 101 coins, which take columns 0 to 2, so the second cost starts
    // at 3.
    EXPECT_EQ(layout.cost_column, (std::array{0, 3}));
    EXPECT_EQ(layout.income_column[0], 6);
}

TEST(CoinLayout, TheHouseholdCannotSpendCoinsThatAreNotThere) {
    const CoinLayout good = layout_of(120, 30, 60, 30);
    EXPECT_EQ(std::tuple(good.profit, good.living, good.savings, good.savings_column), std::tuple(40, 24, 20, 2));
    const CoinLayout bad = layout_of(30, 21, 0, 0, -5);
    // Profit is (30 - 21) / 3 = 3 coins, so living is held to 3 instead of 72 / 3 = 24, and
    // negative savings show as 0.
    EXPECT_EQ(std::tuple(bad.profit, bad.living, bad.savings), std::tuple(3, 3, 0));
}

}  // namespace
}  // namespace tefo
