/*
 * Ties the label p1_13_0 to the Vote scene and p1_13_0n to the Agreement scene.
 */
#include "scenes/planning/choice/chapter.h"

#include "core/timeline/scene_timeline.h"
#include "scenes/planning/choice/agreement.h"
#include "scenes/planning/choice/vote.h"

namespace tefo {

void add_choice_scenes(SceneTable& table) {
    table.add<Vote>(SceneLabel::p1_13_0);
    table.add<Agreement>(SceneLabel::p1_13_0n);
}

}  // namespace tefo
