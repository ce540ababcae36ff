#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/detail/paint_jobs.h"
#include "platform/image.h"

namespace tefo {

/// An image, or the part of a very large one that is in view, as pixels.
struct Raster {
    double scale = 1;
    /// Its pixels, counted from the image's origin.
    Rect area;
    /// Whatever the canvas made of the pixels: a texture, or the pixels themselves.
    std::shared_ptr<void> store;
    std::uint64_t last_used = 0;
    /// The part of `area` that is not clear, from its corner. Only this is stored.
    Rect inked = {};
};

/// A raster and the map from its pixels to the screen's.
struct Placement {
    const Raster* raster = nullptr;
    Transform to_screen;
};

/// Rasterises each image once at the scale it is seen at, and keeps the results within a memory bound.
/// An image that is growing or shrinking borrows a nearby scale until it comes to rest.
class RasterCache {
public:
    using Keep = std::function<std::shared_ptr<void>(Surface)>;

    explicit RasterCache(Keep keep) : keep_{std::move(keep)} {}

    /// `exact` forbids borrowing, for a frame that no other follows.
    void begin_frame(Size screen, bool exact);
    /// No raster when nothing of the image is in `view`.
    Placement place(const Image& image, const Transform& to_screen, const Rect& view);
    /// Gives the rasters that `place` has made in this frame their pixels, all together.
    void paint_new_rasters();
    /// True when something was borrowed, so that drawing the same frame again would sharpen it.
    bool end_frame();
    void clear();

private:
    struct Entry {
        std::list<Raster> rasters;
        std::uint64_t frame = 0;
        std::vector<double> scales_now;
        std::vector<double> scales_before;
    };

    bool is_resizing(Entry& entry, double scale) const;
    Raster& rasterise(Entry& entry, const Image& image, double scale, const Rect& needed);
    void make_room(double bytes_to_come);

    Keep keep_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::vector<PaintJob> jobs_;
    std::vector<Raster*> unpainted_;
    double screen_pixels_ = 0;
    double bytes_ = 0;
    std::uint64_t frame_ = 1;
    bool exact_ = false;
    bool borrowed_ = false;
};

}  // namespace tefo
