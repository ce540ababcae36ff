#pragma once

#include <string>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// The debug panel's text: the skill computation scene by scene, then the figures of the season. It is in Japanese
/// whatever the language of the game.
std::string describe_game(const GameState& state, const GameData& data);

}  // namespace tefo
