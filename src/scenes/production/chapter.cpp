#include "scenes/production/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_production_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
