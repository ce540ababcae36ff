/*
 * Gathers the chapter's registrations behind one call, so callers need not know the single scenes.
 */
#include "scenes/production/chapter.h"

namespace tefo {

void add_production_scenes(SceneTable& table) {
    add_purchase_lead_in(table);
    add_purchase(table);
    add_planting_lead_in(table);
    add_planting_game(table);
    add_harvest_intro(table);
    add_harvest_event(table);
}

}  // namespace tefo
