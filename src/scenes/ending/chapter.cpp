/*
 * Registers the ending's scenes by calling each one's own function.
 */
#include "scenes/ending/chapter.h"

namespace tefo {

void add_ending_scenes(SceneTable& table) {
    add_harvest_report(table);
    add_sales(table);
    add_final_result(table);
}

}  // namespace tefo
