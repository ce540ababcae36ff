#pragma once

namespace tefo {

class Root;

/// Puts the end button, the quit button and the stepping aid on the scene timeline.
void place_standing_controls(Root& off);

}  // namespace tefo
