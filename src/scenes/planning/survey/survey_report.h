/*
 * Declares one function; a forward declaration of SceneTable is enough.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_survey_report(SceneTable& table);

}  // namespace tefo
