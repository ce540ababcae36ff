#pragma once

namespace tefo {

class SceneTable;

/// The purchase, the planting and the harvest event.
void add_production_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_purchase_lead_in(SceneTable& table);
void add_purchase(SceneTable& table);
void add_planting_lead_in(SceneTable& table);
void add_planting_game(SceneTable& table);
void add_harvest_intro(SceneTable& table);
void add_harvest_event(SceneTable& table);

}  // namespace tefo
