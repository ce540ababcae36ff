#pragma once

namespace tefo {

class SceneTable;

/// The action plan and the in-field training.
void add_plan_scenes(SceneTable& table);

}  // namespace tefo
