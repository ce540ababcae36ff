#include "scenes/meeting/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_meeting_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
