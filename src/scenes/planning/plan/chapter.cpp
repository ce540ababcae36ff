/*
 * Fills one scene table with the lead-in, the action plan and the in-field training, in that
 * order.
 */
#include "scenes/planning/plan/chapter.h"

#include "scenes/planning/plan/action_plan.h"
#include "scenes/planning/plan/in_field_training.h"
#include "scenes/planning/plan/plan_lead_in.h"

namespace tefo {

void add_plan_scenes(SceneTable& table) {
    add_plan_lead_in(table);
    add_action_plan(table);
    add_in_field_training(table);
}

}  // namespace tefo
