#pragma once

namespace tefo {

class SceneTable;

/// The family's vote on the crops, and the agreement with the project.
void add_choice_scenes(SceneTable& table);

}  // namespace tefo
