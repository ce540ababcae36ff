#pragma once

#include "platform/detail/raster_cache.h"

namespace tefo {

/// The map that shows the whole stage, centred, on a screen of any shape.
Transform letterbox(Size screen);

/// Draws frames. A subclass supplies the three strokes; the choice of what to rasterise is made here.
class Canvas {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    /// True when drawing the same list again would sharpen it, which `exact` rules out.
    bool draw(const DrawList& list, Size screen, bool exact);
    void forget_rasters() { cache_.clear(); }

private:
    virtual std::shared_ptr<void> keep(Surface pixels) = 0;
    virtual void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) = 0;
    virtual void copy(const Placement& placement, Color tint, const Rect& clip) = 0;

    RasterCache cache_;
};

/// Draws without a GPU, into pixels of its own.
class SoftwareCanvas final : public Canvas {
public:
    explicit SoftwareCanvas(Size size);

    cairo_surface_t* pixels() const { return pixels_.get(); }

private:
    std::shared_ptr<void> keep(Surface pixels) override;
    void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) override;
    void copy(const Placement& placement, Color tint, const Rect& clip) override;
    Context begin(const Transform& to_screen, const Rect& clip) const;

    Surface pixels_;
};

}  // namespace tefo
