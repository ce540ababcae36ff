#include "core/rules/coin_layout.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

/// The costs always have this many columns to themselves.
constexpr int kLeastCostColumns = 3;
/// Far beyond any season; it keeps a damaged save file from asking for millions.
constexpr int kMostCoins = 2000;

}  // namespace

CoinLayout::CoinLayout(const Accounts& accounts) {
    for (std::size_t v = 0; v < income.size(); ++v) {
        income.at(v) = coins_for(accounts.crops.at(v).income);
        cost.at(v) = std::min(coins_for(accounts.crops.at(v).cost), income.at(v));
        profit += income.at(v) - cost.at(v);
    }
    living = std::min(coins_for(accounts.sikatu), profit);
    savings = coins_for(accounts.chokin);

    cost_column = {0, columns_for(cost[0])};
    income_column[0] = std::max(cost_end(), kLeastCostColumns) + 1;
    income_column[1] = income_column[0] + columns_for(income[0]);
    savings_column = std::max(columns_for(profit), 1) + 1;
}

int CoinLayout::coins_for(double amount) {
    return std::clamp(whole(std::ceil(amount / coin_rate)), 0, kMostCoins);
}

int CoinLayout::columns_for(int coins) {
    return (coins + coiny_max - 1) / coiny_max;
}

Point CoinLayout::spot(int first_column, int index) {
    const int column = first_column + index / coiny_max;
    return {st_x + column * addx, st_y + (index % coiny_max) * addy};
}

}  // namespace tefo
