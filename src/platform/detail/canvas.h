#pragma once

#include "platform/detail/damage.h"

namespace tefo {

/// The map that shows the whole stage, centred, on a screen of any shape.
Transform letterbox(Size screen);

/// Draws frames. A subclass supplies the three strokes; the choice of what to rasterise is made here. Its pixels
/// are taken to be kept from one frame to the next, so that each frame draws again only where it differs from the
/// one before.
class Canvas {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    /// True when drawing the same list again would sharpen it, which `exact` rules out. What is `upcoming` is not
    /// drawn, but rasterised ahead of need a little at a time, in frames that have little else to rasterise.
    bool draw(const DrawList& list, Size screen, bool exact, const DrawList& upcoming = {});
    /// The parts of the screen that the last frame drew, in whole pixels: nothing when it looked as the one before.
    const std::vector<Rect>& damage() const { return damage_; }
    /// Has the next frame drawn whole, for pixels that have been lost.
    void repaint() { whole_ = true; }
    void forget_rasters() {
        cache_.clear();
        repaint();
    }
    /// The images that the last frame rasterised, with their pixels.
    const std::vector<PaintJob>& rasterised() const { return cache_.painted(); }
    /// For each of those, the place in the list of the item that needed it.
    const std::vector<std::size_t>& rasterised_items() const { return rasterised_items_; }
    /// The bands of upcoming images that the last frame painted ahead of need.
    const std::vector<PaintJob>& painted_ahead() const { return cache_.painted_ahead(); }

private:
    void prepare(const DrawList& upcoming, const Transform& stage_to_screen);
    virtual std::shared_ptr<void> keep(Surface pixels) = 0;
    virtual void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) = 0;
    virtual void copy(const Placement& placement, Color tint, const Rect& clip) = 0;

    RasterCache cache_;
    std::vector<std::size_t> rasterised_items_;
    /// What the last frame drew, on a screen of this size.
    std::vector<Stroke> strokes_;
    Size screen_;
    bool whole_ = true;
    std::vector<Rect> damage_;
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
