#pragma once

namespace tefo {

class SceneTable;

/// The purchase, the planting and the harvest event.
void add_production_scenes(SceneTable& table);

}  // namespace tefo
