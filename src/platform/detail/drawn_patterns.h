#pragma once

#include <string>
#include <string_view>

namespace tefo {

/// The same drawing, with each area filled by a pattern drawn instead as the pattern's own shapes, repeated over the
/// part of the area that can be seen. The SVG renderer samples a pattern through its finest filter unless its tiles
/// land on whole pixels, which a figure turned by a hair never does, and that made a patterned dress cost more than all
/// the rest of the figure. Shapes that a tile cuts off at its edge are drawn whole, so a pattern must be seamless.
/// A drawing that cannot be read, or has no pattern, comes back as it was.
std::string draw_out_patterns(std::string_view svg);

}  // namespace tefo
