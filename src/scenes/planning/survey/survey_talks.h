/*
 * Offers one registration call; the forward declaration spares callers the table's definition.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_survey_talks(SceneTable& table);

}  // namespace tefo
