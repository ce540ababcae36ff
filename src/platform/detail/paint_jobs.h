#pragma once

#include <vector>

#include "platform/detail/brush.h"
#include "platform/image.h"

namespace tefo {

/// An image to be turned into pixels.
struct PaintJob {
    const Image* image = nullptr;
    double scale = 1;
    /// Whole pixels, counted from the image's origin.
    Rect area;
};

/// The whole pixels around a rectangle at this scale.
Rect pixel_box(const Rect& rect, double scale);

/// Paints rows `top` to `bottom` of a job into `pixels`, which hold its whole area.
void paint_rows(const PaintJob& job, cairo_surface_t* pixels, int top, int bottom);

/// The pixels of each job. When there is much to do, as on a change of scene, the other cores help.
std::vector<Surface> paint_all(const std::vector<PaintJob>& jobs);

/// Cuts away the clear margins but for a rim of one pixel, and gives the part that is left.
Rect crop_to_ink(Surface& pixels);

}  // namespace tefo
