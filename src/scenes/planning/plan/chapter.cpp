#include "scenes/planning/plan/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_plan_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
