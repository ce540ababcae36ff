#pragma once

namespace tefo {

class SceneTable;

/// The harvest report, the sales and the final result.
void add_ending_scenes(SceneTable& table);

}  // namespace tefo
