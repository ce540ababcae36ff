#pragma once

namespace tefo {

class SceneTable;

/// The harvest report, the sales and the final result.
void add_ending_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_harvest_report(SceneTable& table);
void add_sales(SceneTable& table);
void add_final_result(SceneTable& table);

}  // namespace tefo
