#pragma once

#include <array>

#include "core/game_state.h"
#include "ui/figure.h"

namespace tefo {

/// Who member 1 to 4 of the survey and the vote is, as `Figure` names them. A cousin stands in for a partner who has
/// stayed at home.
inline std::string_view family_member(int member, const GameState& game) {
    const std::string_view fourth = game.wife_join == 0 ? "cousin" : cast::kPartner;
    return std::array<std::string_view, 4>{"uncle", "aunt", cast::kFarmer, fourth}.at(member - 1);
}

}  // namespace tefo
