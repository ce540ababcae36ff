#include "scenes/accounts/chapter.h"

#include "core/timeline/scene_timeline.h"
#include "scenes/accounts/accounts_screen.h"
#include "scenes/accounts/bridge.h"
#include "scenes/accounts/lead_in.h"

namespace tefo {

void add_accounts_scenes(SceneTable& table) {
    add_course_lead_in(table);
    add_project_lead_in(table);
    add_company_lead_in(table);
    table.add<AccountsScreen>(SceneLabel::p1_8_1);
    table.add<Bridge>(SceneLabel::p1_8_3);
}

}  // namespace tefo
