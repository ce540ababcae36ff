#include "scenes/planning/survey/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_survey_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
