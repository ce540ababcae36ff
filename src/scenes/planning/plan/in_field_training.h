/*
 * Declares the call that adds the in-field training to a scene table.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_in_field_training(SceneTable& table);

}  // namespace tefo
