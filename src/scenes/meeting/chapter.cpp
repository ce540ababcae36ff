/*
 * Enters the scenes of the meeting chapter in the table, in playing order.
 */
#include "scenes/meeting/chapter.h"

namespace tefo {

void add_meeting_scenes(SceneTable& table) {
    add_meeting_talks(table);
    add_business_meeting(table);
    add_joint_training(table);
    add_talk_after_quiz(table);
}

}  // namespace tefo
