#pragma once

namespace tefo {

class SceneTable;

/// The joint training's quiz, and the talk at home after it.
void add_quiz_scenes(SceneTable& table);

}  // namespace tefo
