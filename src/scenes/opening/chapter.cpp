#include "scenes/opening/chapter.h"

#include "core/timeline/scene_timeline.h"
#include "scenes/opening/door_walk.h"
#include "scenes/opening/introduction/introduction.h"
#include "scenes/opening/name_entry.h"
#include "scenes/opening/route/route_selection.h"
#include "scenes/opening/title/title_screen.h"
#include "scenes/opening/type_selection.h"

namespace tefo {

void add_opening_scenes(SceneTable& table) {
    table.add<TitleScreen>(SceneLabel::p0_0);
    table.add<TypeSelection>(SceneLabel::p0_2);
    table.add<NameEntry>(SceneLabel::p0_3);
    table.add<IntroductionHolder>(SceneLabel::p0_4);
    table.add<RouteSelection>(SceneLabel::p0_5);
    table.add<DoorWalk>(SceneLabel::p0_7);
}

}  // namespace tefo
