#pragma once

namespace tefo {

class SceneTable;

/// The market survey, the choice of the crops, the action plan and the in-field training.
void add_planning_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_survey_talks(SceneTable& table);
void add_market_street(SceneTable& table);
void add_survey_report(SceneTable& table);
void add_comparison_graph(SceneTable& table);
void add_vote(SceneTable& table);
void add_agreement(SceneTable& table);
void add_plan_lead_in(SceneTable& table);
void add_action_plan(SceneTable& table);
void add_in_field_training(SceneTable& table);

}  // namespace tefo
