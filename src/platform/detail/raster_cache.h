#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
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
    /// An image that is about to be seen in this place: keeps its raster, or has `paint_ahead` make the one that
    /// `place` would. What is not asked for again in the next frame is given up.
    void prepare(const ImagePtr& image, const Transform& to_screen, const Rect& view);
    /// Gives the rasters that `place` has made in this frame their pixels, all together.
    void paint_new_rasters();
    /// Paints about this many pixels of the rasters that `prepare` has asked for, in at most `bands` bands on this
    /// thread, so that a large one takes several frames. Each is of use once it is whole.
    void paint_ahead(double pixels, int bands);
    /// True when something was borrowed, so that drawing the same frame again would sharpen it.
    bool end_frame();
    /// How many rasters `place` has made in this frame that are still to be painted.
    std::size_t unpainted() const { return jobs_.size(); }
    /// What `paint_new_rasters` painted in this frame. Its images live as long as the frame's list.
    const std::vector<PaintJob>& painted() const { return painted_; }
    /// The bands that `paint_ahead` painted in this frame.
    const std::vector<PaintJob>& painted_ahead() const { return painted_ahead_; }
    void clear();

private:
    struct Entry {
        std::list<Raster> rasters;
        std::uint64_t frame = 0;
        std::vector<double> scales_now;
        std::vector<double> scales_before;
    };

    /// The scale and the part of the image that a view needs; no scale when none of it is in view.
    struct Need {
        double scale = 0;
        Rect part;
        bool turned = false;
    };
    /// A raster being painted ahead of need.
    struct Ahead {
        ImagePtr image;
        double scale = 1;
        Rect area;
        Surface pixels;
        int rows_done = 0;
        std::uint64_t wanted = 0;
    };

    static std::optional<Need> need_of(const Image& image, const Transform& to_screen, const Rect& view);
    bool is_resizing(Entry& entry, double scale) const;
    Rect area_for(const Entry& entry, const Image& image, double scale, const Rect& needed) const;
    Raster& rasterise(Entry& entry, const Image& image, double scale, const Rect& needed);
    void make_room(double bytes_to_come);

    Keep keep_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::vector<PaintJob> jobs_;
    std::vector<PaintJob> painted_;
    std::list<Ahead> ahead_;
    std::vector<PaintJob> painted_ahead_;
    std::vector<Raster*> unpainted_;
    double screen_pixels_ = 0;
    double bytes_ = 0;
    std::uint64_t frame_ = 1;
    bool exact_ = false;
    bool borrowed_ = false;
};

}  // namespace tefo
