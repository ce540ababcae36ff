#pragma once

#include <string>

#include "platform/image.h"

namespace tefo {

/// Draws the stage at its own size, as a window without a GPU would, into a PNG file. False if it cannot be written.
bool save_snapshot(const DrawList& list, const std::string& file);

}  // namespace tefo
