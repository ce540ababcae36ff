#include "scenes/ending/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_ending_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
