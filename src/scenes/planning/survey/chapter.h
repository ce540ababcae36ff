#pragma once

namespace tefo {

class SceneTable;

/// The market survey, its report and the comparison graph.
void add_survey_scenes(SceneTable& table);

}  // namespace tefo
