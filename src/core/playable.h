#pragma once

#include "core/game_state.h"
#include "core/scene_label.h"

namespace tefo {

/// Whether `state` has the farmer type, route, season and crops that a scene needs. Real play always has; a save file
/// that was edited, or the stepping aid, may not.
bool is_playable(SceneLabel label, const GameState& state);
/// The same, and every saved number within what play gives it: what a save slot must hold to be continued.
bool is_continuable(SceneLabel label, const GameState& state);

/// Sets to "none" every crop number, and the first season's route, that names nothing.
void forget_unknown_numbers(GameState& state);

}  // namespace tefo
