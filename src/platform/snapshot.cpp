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

std::function<std::vector<Rasterised>(const DrawList&, const DrawList&)> make_dry_run() {
    return_large_blocks_at_once();
    return [canvas = std::make_shared<DryCanvas>()](const DrawList& list, const DrawList& upcoming) {
        canvas->draw(list, kStage.size(), false, upcoming);
        std::vector<Rasterised> made;
        for (std::size_t i = 0; i < canvas->rasterised().size(); ++i) {
            const PaintJob& job = canvas->rasterised()[i];
            made.push_back({job.image, job.area.size(), canvas->rasterised_items().at(i)});
        }
        for (const PaintJob& band : canvas->painted_ahead()) made.push_back({band.image, band.area.size(), 0, true});
        return made;
    };
}

bool save_snapshot(const DrawList& list, const std::string& file) {
    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(list, kStage.size(), true);
    return cairo_surface_write_to_png(canvas.pixels(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tefo
