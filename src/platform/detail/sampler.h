#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/geometry.h"

namespace tefo {

/// Draws `source`, its top left corner at `corner` and then mapped by `to_screen`, over the pixels of `target` within
/// `clip`, tinted and faded by `tint`: the very pixels that Cairo draws with its bilinear filter, as a turned or
/// scaled raster is drawn, at several times the speed, as only the pixels that the raster reaches are gone through.
/// `source` holds premultiplied ARGB32; `target` ARGB32 or RGB24, whose fourth byte is then left as Cairo leaves it.
/// Returns false, having drawn nothing, for a map that it cannot draw so, which Cairo must then draw.
bool sample_over(cairo_surface_t* target, cairo_surface_t* source, Point corner, const Transform& to_screen, Color tint,
                 const Rect& clip);

/// Puts `source`, its top left corner at `corner` and then moved by `to_screen`, over the pixels of `target` within
/// `clip`, tinted and faded by `tint`, as Cairo puts a raster that lands on whole pixels, and without its cost for each
/// stroke. Returns false, having drawn nothing, where the map is not a move by whole pixels.
bool copy_over(cairo_surface_t* target, cairo_surface_t* source, Point corner, const Transform& to_screen, Color tint,
               const Rect& clip);

/// A premultiplied pixel tinted as the canvas tints a raster: each colour scaled by the tint's, its alpha kept.
std::uint32_t tinted_pixel(std::uint32_t pixel, std::uint32_t tint);

/// Whether the processor's wider registers are used, where it has them. They are by default; a test tries both.
void sample_with_wide_registers(bool use);

}  // namespace tefo
