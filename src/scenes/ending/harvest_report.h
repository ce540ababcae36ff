#pragma once

namespace tefo {

class SceneTable;

/// The talk over the first crop's harvest, in its three versions.
void add_harvest_reports(SceneTable& table);

}  // namespace tefo
