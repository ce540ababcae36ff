#pragma once

#include <string>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// The values are the numbers of the crop file's texts `ending1` to `ending10`.
enum class Advice {
    all_well = 1,
    wrong_questions,
    no_partners_met,
    no_survey,
    partner_left_out,
    partner_for_wrong_reason,
    project_route,
    company_route,
    no_help_route,
    needs_practice,
};

Advice choose_advice(const GameState& game);
/// The advice as markup. At the end of the game a closing passage follows it.
std::string advice_text(const GameState& game, const GameData& data, bool with_closing_passage);

}  // namespace tefo
