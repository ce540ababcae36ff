#include "scenes/planning/choice/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_choice_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
