/*
 * Adds the scenes of the planning chapter to the scene table, from the survey talks to the
 * in-field training.
 */
#include "scenes/planning/chapter.h"

namespace tefo {

void add_planning_scenes(SceneTable& table) {
    add_survey_talks(table);
    add_market_street(table);
    add_survey_report(table);
    add_comparison_graph(table);
    add_vote(table);
    add_agreement(table);
    add_plan_lead_in(table);
    add_action_plan(table);
    add_in_field_training(table);
}

}  // namespace tefo
