/*
 * Declares the call that adds the action plan to a scene table.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_action_plan(SceneTable& table);

}  // namespace tefo
