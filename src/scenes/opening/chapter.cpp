/*
 * Registers the opening's scenes by calling the add function of each in turn.
 */
#include "scenes/opening/chapter.h"

namespace tefo {

void add_opening_scenes(SceneTable& table) {
    add_title_screen(table);
    add_type_selection(table);
    add_name_entry(table);
    add_introduction(table);
    add_route_selection(table);
    add_door_walk(table);
}

}  // namespace tefo
