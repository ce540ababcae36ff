#pragma once

#include "core/game_state.h"

namespace tefo {

/// The training visits that count as done before the plan is first shown: one in a second season on route 1 whose
/// first crop was also grown in the first, otherwise none.
int visits_credited(const GameState& game);

/// The crop that the season's visit number `visit`, from 1, is about. The two take turns.
int crop_of_visit(const GameState& game, int visit);

}  // namespace tefo
