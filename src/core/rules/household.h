#pragma once

#include <array>

#include "core/game_state.h"

namespace tefo {

class GameCore;

/// What the household shop sells, numbered as its pictures are.
enum class Ware {
    roof_sheets = 1,
    bicycle,
    school_fees,
    clothes,
    motorbike,
    goats,
    feast,
    solar_panel,
    water_tank,
    football,
    tea,
    sewing_machine,
    cooking_pot,
    phone,
    radio,
    calf,
    mattress,
};

inline constexpr std::size_t kShelfCount = 7;
inline constexpr std::array<int, kShelfCount> kShelfPrices{100, 50, 60, 100, 10, 10, 5};
/// About what the next season's seed takes.
inline constexpr int kSeedReserve = 100;

/// What lies on each shelf for this type of farmer.
std::array<Ware, kShelfCount> wares_for(int farmers_type);

/// Records what was spent since the shop opened and what is left. The stored hearts follow the motivation down, if
/// the end of the season has capped it.
void close_household_shop(GameCore& core, int money_at_opening);

}  // namespace tefo
