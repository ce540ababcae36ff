#include "scenes/planning/survey/chapter.h"

#include "scenes/planning/survey/market_street.h"
#include "scenes/planning/survey/survey_talks.h"

namespace tefo {

void add_survey_scenes(SceneTable& table) {
    add_survey_talks(table);
    add_market_street(table);
}

}  // namespace tefo
