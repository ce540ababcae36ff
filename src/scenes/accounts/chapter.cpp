/*
 * Gathers the chapter's scenes by passing one scene table to each adder.
 */
#include "scenes/accounts/chapter.h"

namespace tefo {

void add_accounts_scenes(SceneTable& table) {
    add_course_lead_in(table);
    add_project_lead_in(table);
    add_company_lead_in(table);
    add_accounts_screen(table);
    add_bridge(table);
}

}  // namespace tefo
