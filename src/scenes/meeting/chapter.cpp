#include "scenes/meeting/chapter.h"

#include "scenes/meeting/business_meeting.h"
#include "scenes/meeting/meeting_talks.h"

namespace tefo {

void add_meeting_scenes(SceneTable& table) {
    add_meeting_talks(table);
    add_business_meeting(table);
}

}  // namespace tefo
