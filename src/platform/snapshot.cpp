#include "platform/snapshot.h"

#include "platform/detail/canvas.h"
#include "platform/detail/heap.h"

namespace tefo {
namespace {

class DryCanvas final : public Canvas {
    std::shared_ptr<void> keep(Surface /*pixels*/) override { return nullptr; }
    void fill(const Rect& /*shape*/, const Transform& /*to_screen*/, Color /*color*/, const Rect& /*clip*/) override {}
    void copy(const Placement& /*placement*/, Color /*tint*/, const Rect& /*clip*/) override {}
};

}  // namespace

std::function<void(const DrawList&)> make_dry_run() {
    return_large_blocks_at_once();
    return [canvas = std::make_shared<DryCanvas>()](const DrawList& list) { canvas->draw(list, kStage.size(), false); };
}

bool save_snapshot(const DrawList& list, const std::string& file) {
    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(list, kStage.size(), true);
    return cairo_surface_write_to_png(canvas.pixels(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tefo
