#include "scenes/accounts/chapter.h"

#include "core/timeline/scene_timeline.h"

namespace tefo {

void add_accounts_scenes(SceneTable& /*table*/) {}

}  // namespace tefo
