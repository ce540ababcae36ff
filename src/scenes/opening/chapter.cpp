#include "scenes/opening/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_opening_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
