/*
 * Fills one scene table with the survey's talks, market street, report and comparison graph, each
 * added by its own function.
 */
#include "scenes/planning/survey/chapter.h"

#include "scenes/planning/survey/comparison_graph.h"
#include "scenes/planning/survey/market_street.h"
#include "scenes/planning/survey/survey_report.h"
#include "scenes/planning/survey/survey_talks.h"

namespace tefo {

void add_survey_scenes(SceneTable& table) {
    add_survey_talks(table);
    add_market_street(table);
    add_survey_report(table);
    add_comparison_graph(table);
}

}  // namespace tefo
