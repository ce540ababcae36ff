#include "platform/snapshot.h"

#include "platform/detail/canvas.h"

namespace tefo {

bool save_snapshot(const DrawList& list, const std::string& file) {
    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(list, kStage.size(), true);
    return cairo_surface_write_to_png(canvas.pixels(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tefo
