/*
 * Stocks the household shop by type of farmer and settles the accounts when it closes.
 */
#include "core/rules/household.h"

#include "core/game_core.h"

namespace tefo {

std::array<Ware, kShelfCount> wares_for(int farmers_type) {
    using enum Ware;
    switch (farmers_type) {
        case kMiddles: return {roof_sheets, bicycle, school_fees, calf, clothes, football, feast};
        case kWomen: return {water_tank, sewing_machine, school_fees, goats, clothes, cooking_pot, tea};
        case kSeniors: return {calf, mattress, school_fees, solar_panel, clothes, radio, tea};
        // Every type not named above gets this stock.
        default: return {motorbike, phone, school_fees, solar_panel, radio, clothes, feast};
    }
}

void close_household_shop(GameCore& core, int money_at_opening) {
    GameState& state = core.state;
    // Seasons up to 2 use the first entry, later ones the second.
    const std::size_t season = state.shuukai > 2 ? 1 : 0;
    state.end_shop.at(season) = money_at_opening - state.money;
    state.end_money.at(season) = state.money;

    core.calc_tefo_skill(false);
    const double motivation = core.skills.motivation_skill;
    // Two points of motivation make a heart. At motivation 6, a stored 4 drops to 3; a stored 2
    // stays, since this never raises it.
    if (const int hearts = whole(motivation / 2); hearts < state.bak_motivation_skill) {
        state.bak_motivation_skill = hearts;
        state.bak_motivation_skill2 = motivation;
    }
}

}  // namespace tefo
