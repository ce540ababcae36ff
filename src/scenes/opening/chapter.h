#pragma once

namespace tefo {

class SceneTable;

/// From the title to the door.
void add_opening_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_title_screen(SceneTable& table);
void add_type_selection(SceneTable& table);
void add_name_entry(SceneTable& table);
void add_introduction(SceneTable& table);
void add_route_selection(SceneTable& table);
void add_door_walk(SceneTable& table);

}  // namespace tefo
