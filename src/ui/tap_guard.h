#pragma once

#include "stage/node.h"

namespace tefo {

/// Gives a node a click handler that ignores a press which has slid more than 50 pixels sideways: that was a swipe.
void on_tap(Node& node, Action tapped);

}  // namespace tefo
