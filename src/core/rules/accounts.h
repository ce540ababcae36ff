#pragma once

#include <array>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// What one crop earned.
struct CropAccount {
    int vegeNo = 0;
    /// The harvest, in kg.
    double crop = 0;
    double income = 0;
    double cost = 0;

    double profit() const { return income - cost; }
};

/// One season of the household, from the takings to the savings.
struct Accounts {
    std::array<CropAccount, 2> crops{};
    double sikatu = 0;
    /// The savings before the season, less whatever part of the living cost the profit could not pay.
    double chokin = 0;
    /// The money with the season's spending given back, since the accounts charge that as cost.
    int refunded_money = 0;

    double income() const { return crops[0].income + crops[1].income; }
    double cost() const { return crops[0].cost + crops[1].cost; }
    double profit() const { return crops[0].profit() + crops[1].profit(); }
    double remaining() const { return profit() - sikatu; }
    bool in_debt() const { return remaining() < 0 && chokin < 0; }
    int new_money() const;
};

/// The accounts open a season on the training course, by looking back. All others close the season just sold.
bool accounts_open_the_season(const GameState& state);

/// Adds the labour to the spending. Costs above the income are forgiven, so the profit is never negative.
CropAccount settle_crop(const CropRecord& record, double harvest, double price, double spending);

/// Last year's accounts in the first season, else those of the season sold last.
Accounts work_out_accounts(const GameState& state, const GameData& data);

/// Gives the spending back, and at the close of a season records its profit.
void book_accounts(GameState& state, const GameData& data, const Accounts& accounts);

/// The closing season's profit against the one before.
enum class ProfitTrend { fell, held, rose, tripled };

/// Any profit after none is the best trend, and none after none the worst.
ProfitTrend profit_trend(const GameState& state);

}  // namespace tefo
