#pragma once

namespace tefo {

class SceneTable;

/// From the title to the door.
void add_opening_scenes(SceneTable& table);

}  // namespace tefo
