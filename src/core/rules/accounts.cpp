/*
 * Turns harvest, prices and spending into income, cost, profit and savings, and records the profit
 * of each season. `work_out_accounts` only reads the state; `book_accounts` then writes the refund
 * and the profits into it, and `profit_trend` compares the profits so recorded. The order matters:
 * accounts worked out again after booking, with the spending still in the state, would refund it
 * twice.
 */
#include "core/rules/accounts.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

std::array<CropAccount, 2> last_year(const GameState& state, const GameData& data) {
    const auto past = data.last_year(state.farmers_type, state.route_type, state.einou_vptr);
    const auto account = [&](std::size_t v) {
        return CropAccount{state.use_vegetable.at(2 + v), past.at(v).crop, past.at(v).income, past.at(v).cost};
    };
    return {account(0), account(1)};
}

/// Each crop's half of the visits paid for at the second season's meeting. They are free to a newcomer to the course.
double partner_cost(const GameState& state) {
    const bool newcomer = state.route_type == kCourseRoute && state.route_type1 > 1;
    if (state.shuukai <= 2 || newcomer) return 0;
    // Three visits marked 1 charge each of the two crops 3, so 6 in all.
    return static_cast<double>(std::ranges::count(state.business_meeting, 1));
}

}  // namespace

int Accounts::new_money() const {
    // Only a surplus is added. `work_out_accounts` has already taken a shortfall out of chokin,
    // and adding it here would count it twice.
    return whole(chokin + std::max(remaining(), 0.0));
}

bool accounts_open_the_season(const GameState& state) {
    return state.einou_kenshuu == 1 || state.shuukai == 1;
}

CropAccount settle_crop(const CropRecord& record, double harvest, double price, double spending) {
    const double income = std::floor(harvest * price);
    // With a harvest of 100, a price of 0.5, labour of 0.25 and spending of 10, the income is 50,
    // the cost 10 + 12 = 22 and the profit 28. Spending of 45 would make 57, which is cut to 50.
    return {record.vegeNo, harvest, income, std::min(spending + std::floor(income * record.labor), income)};
}

Accounts work_out_accounts(const GameState& state, const GameData& data) {
    const FarmerRecord& farmer = data.farmer(state.farmers_type);
    Accounts accounts{.sikatu = farmer.sikatu, .chokin = farmer.chokin, .refunded_money = state.money};
    if (state.shuukai == 1) {
        accounts.crops = last_year(state, data);
    } else {
        const bool opening = accounts_open_the_season(state);
        for (std::size_t v = 0; v < accounts.crops.size(); ++v) {
            const double spending = state.cost_vegetable.at(v) + partner_cost(state);
            accounts.refunded_money = whole(accounts.refunded_money + spending);
            // When the accounts open a season, the crops sold last stand in slots 2 and 3; at a
            // close they are still in 0 and 1.
            accounts.crops.at(v) = settle_crop(data.crop(state.use_vegetable.at(opening ? 2 + v : v)),
                                               state.crop_vegetable.at(v), state.price_vegetable.at(v), spending);
        }
        accounts.chokin = opening ? state.start_money - state.end_shop[0] : accounts.refunded_money;
    }
    // Must come after the crops are filled in, since the remainder is worked out from their
    // profit.
    accounts.chokin += std::min(accounts.remaining(), 0.0);
    return accounts;
}

void book_accounts(GameState& state, const GameData& data, const Accounts& accounts) {
    state.money = accounts.refunded_money;
    if (accounts_open_the_season(state)) return;
    if (state.shuukai == 2) {
        // The first season has no close of its own, so last year's profit is entered here for the
        // second to be measured against.
        state.total_profit[0] = Accounts{.crops = last_year(state, data)}.profit();
        state.total_profit[1] = accounts.profit();
    } else {
        state.total_profit[2] = accounts.profit();
    }
}

ProfitTrend profit_trend(const GameState& state) {
    const std::size_t season = state.shuukai == 2 ? 1 : 2;
    const double profit = state.total_profit.at(season);
    const double before = state.total_profit.at(season - 1);
    // Handled apart, since the division below needs a profit above zero.
    if (before <= 0) return profit > 0 ? ProfitTrend::tripled : ProfitTrend::fell;
    const double rieki_ritu = profit / before;
    if (rieki_ritu < 1) return ProfitTrend::fell;
    // After a profit of 100, 140 has held, 150 rose, 300 tripled and 99 fell.
    if (rieki_ritu < 1.5) return ProfitTrend::held;
    return rieki_ritu < 3 ? ProfitTrend::rose : ProfitTrend::tripled;
}

}  // namespace tefo
