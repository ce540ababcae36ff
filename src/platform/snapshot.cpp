/*
 * Runs the stage's drawing without a window, for three uses: timing the rasterising, testing
 * whether an item leaves visible paint in an area, and saving a picture. The dry run and the
 * snapshot hand a whole draw list to a canvas, while `marks_within` paints one item by itself on a
 * small alpha-only surface.
 */
#include "platform/snapshot.h"

#include <algorithm>
#include <cmath>
#include <span>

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
    // The canvas belongs to the returned function and outlives each call, so what it holds carries
    // over from frame to frame. It is shared because a `std::function` must be copyable.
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

bool marks_within(const DrawItem& item, const Rect& area) {
    // At half the stage's scale, which tells letters that are covered from a rim that only passes beside them.
    constexpr double kScale = 0.5;
    constexpr double kOpaque = 0.25;
    const Rect seen = area.overlap(item.clip);
    if (seen.empty() || item.tint.alpha <= 0) return false;
    const int width = std::max(1, static_cast<int>(std::ceil(seen.w * kScale)));
    // Rounded up and at least 1, so that a sliver still gets a pixel: a height of 101 gives 51
    // rows.
    const int height = std::max(1, static_cast<int>(std::ceil(seen.h * kScale)));
    const Surface surface{cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)};
    const Context cairo{cairo_create(surface.get())};
    cairo_scale(cairo.get(), kScale, kScale);
    // Cairo applies the latest transform first: a point goes through the item's own transform,
    // then moves so that the corner of `seen` is the origin, then is halved.
    cairo_translate(cairo.get(), -seen.x, -seen.y);
    const Transform& to = item.transform;
    const cairo_matrix_t placed{to.a, to.b, to.c, to.d, to.tx, to.ty};
    cairo_transform(cairo.get(), &placed);
    item.image->paint(Brush{cairo.get()});
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // The image is painted without its tint, so the threshold makes up for it: a tint alpha of 1
    // needs a pixel of 64, 0.5 needs 128, and 0.2 needs more than 255, which no pixel reaches.
    const double least = 255 * kOpaque / item.tint.alpha;
    for (int row = 0; row < height; ++row) {
        // Rows lie `stride` bytes apart, which can be more than `width`; the padding is left out.
        const std::span<const unsigned char> pixels{data + static_cast<std::ptrdiff_t>(row) * stride,
                                                    static_cast<std::size_t>(width)};
        if (std::ranges::any_of(pixels, [least](unsigned char alpha) { return alpha >= least; })) return true;
    }
    return false;
}

bool save_snapshot(const DrawList& list, const std::string& file) {
    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(list, kStage.size(), true);
    return cairo_surface_write_to_png(canvas.pixels(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tefo
