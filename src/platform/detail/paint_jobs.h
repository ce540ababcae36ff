#pragma once

#include <functional>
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

/// Paints every job and hands each one's pixels, with the job's index, to `take` on the calling thread as soon as they
/// are done. When there is much to do, as on a change of scene, the other cores help, but only so far ahead of `take`
/// that the pixels waiting for it stay within about two screens.
void paint_all(const std::vector<PaintJob>& jobs, const std::function<void(std::size_t, Surface)>& take);

/// Cuts away the clear margins but for a rim of one pixel, and gives the part that is left.
Rect crop_to_ink(Surface& pixels);

}  // namespace tefo
