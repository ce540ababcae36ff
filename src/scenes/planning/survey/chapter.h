#pragma once

namespace tefo {

class SceneTable;

/// The market street, and the talks before and after it.
void add_survey_scenes(SceneTable& table);

}  // namespace tefo
