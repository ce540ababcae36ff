#pragma once

#include <functional>
#include <string>

#include "platform/image.h"

namespace tefo {

/// Draws the stage at its own size, as a window without a GPU would, into a PNG file. False if it cannot be written.
bool save_snapshot(const DrawList& list, const std::string& file);

/// Rasterises and keeps what a 1920 by 1080 window would, but draws nothing: the benchmark times that work alone.
std::function<void(const DrawList&)> make_dry_run();

}  // namespace tefo
