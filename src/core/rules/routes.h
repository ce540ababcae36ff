#pragma once

#include "core/game_state.h"
#include "core/scene_label.h"

namespace tefo {

class GameCore;

/// Sets the season up for a route: its crops, its start motivation and what it hands out. It works from the state
/// `before` any route was picked, so a change of mind leaves no trace of the earlier pick.
void set_route_type(GameCore& core, const GameState& before, int route_type);

/// Where the route just confirmed begins. A household that repeats route 2 or 3 is already known there.
SceneLabel first_scene_of_route(const GameState& state);

/// Where a second season on route 1 begins without the business meeting: a flawless quiz is not asked again.
SceneLabel joint_training_scene(const GameState& state);

/// The harvest report that belongs to the season's route.
SceneLabel harvest_report_scene(const GameState& state);

/// A second season that did not begin at the training centre's door: the household has heard the lessons before.
bool resumes_training(const GameState& state);

/// Gives a scene that is passed over its full points, which are no gain for the meter to show.
void credit_skipped_scene(GameCore& core, int sceneNo);

/// Gives the points of the scenes that are passed over by going from route selection straight to `next`.
void register_skipped_scenes(GameCore& core, SceneLabel next);

/// What a finished door walk leaves: on route 1, the farmer is enrolled in the training.
void finish_door_walk(GameState& state);

}  // namespace tefo
