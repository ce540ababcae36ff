#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace tefo {

/// Draws the stage at its own size, as a window without a GPU would, into a PNG file. False if it cannot be written.
bool save_snapshot(const DrawList& list, const std::string& file);

/// Whether the item, drawn alone, lays paint of at least a quarter of full opacity anywhere in `area` of the stage.
bool marks_within(const DrawItem& item, const Rect& area);

/// An image that a frame rasterised, and how many pixels that took.
struct Rasterised {
    const Image* image = nullptr;
    Size pixels;
    /// Its place in the frame's list.
    std::size_t item = 0;
    /// A band of an upcoming image, painted ahead of need; `item` means nothing.
    bool ahead = false;
};

/// Rasterises and keeps what a 1920 by 1080 window would, but draws nothing: the benchmark times that work alone.
/// Each call gives what was new in its frame.
std::function<std::vector<Rasterised>(const DrawList& list, const DrawList& upcoming)> make_dry_run();

}  // namespace tefo
