#pragma once

#include <array>

#include "core/rules/accounts.h"
#include "platform/geometry.h"

namespace tefo {

/// Where the coins of the accounts stand. Columns count from the left, and coins fill a run of columns from the foot of
/// its first.
struct CoinLayout {
    /// Tefo to a coin.
    static constexpr int coin_rate = 3;
    /// The left edge of the first column, and the height of its lowest coin.
    static constexpr double st_x = 565;
    static constexpr double st_y = 986;
    /// From one column, and from one coin, to the next.
    static constexpr double addx = 68;
    static constexpr double addy = -12;
    /// Coins in a full column.
    static constexpr int coiny_max = 50;

    explicit CoinLayout(const Accounts& accounts);

    /// None for an amount of 0 or less.
    static int coins_for(double amount);
    static int columns_for(int coins);
    /// The place of coin `index`, from 0, of a run that starts in `first_column`.
    static Point spot(int first_column, int index);

    // How many coins there are. A crop's cost is taken out of its income coins, and the living cost out of the profit.
    std::array<int, 2> income{};
    std::array<int, 2> cost{};
    int profit = 0;
    int living = 0;
    int savings = 0;

    // The column in which each run starts. The profit closes up where the income began.
    std::array<int, 2> income_column{};
    std::array<int, 2> cost_column{};
    int savings_column = 0;

    /// The column after the last one of the income, of the cost and of the savings.
    int income_end() const { return income_column[1] + columns_for(income[1]); }
    int cost_end() const { return cost_column[1] + columns_for(cost[1]); }
    int savings_end() const { return savings_column + columns_for(savings); }
};

}  // namespace tefo
