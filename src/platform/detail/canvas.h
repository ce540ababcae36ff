#pragma once

#include <unordered_map>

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
    /// Before the strokes of each frame.
    virtual void begin_frame() {}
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
    /// A raster turned or scaled is sampled pixel by pixel, at many times the cost of one copied as it is. One that
    /// is drawn alike in two frames in a row, as a still piece beside one that moves, is sampled once onto clear
    /// pixels of its own, which are then copied as they are: the same pixels, as anything over clear pixels is
    /// itself. Those kept take up to this much memory.
    static constexpr std::size_t kSampledBytes = std::size_t{8} << 20;

    explicit SoftwareCanvas(Size size);

    cairo_surface_t* pixels() const { return pixels_.get(); }
    /// The memory that the sampled rasters kept take.
    std::size_t sampled_bytes() const { return sampled_bytes_; }

private:
    /// A raster sampled as one stroke draws it, within its box on the screen.
    struct Sampled {
        std::weak_ptr<void> store;
        Transform to_screen;
        Color tint;
        Rect clip;
        Rect box;
        /// Made the second time that the stroke is drawn.
        Surface pixels;
        /// The frame that last drew it.
        std::uint64_t last_used = 0;

        std::size_t bytes() const;
    };

    std::shared_ptr<void> keep(Surface pixels) override;
    void begin_frame() override;
    void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) override;
    void copy(const Placement& placement, Color tint, const Rect& clip) override;
    Context begin(cairo_surface_t* target, const Transform& to_screen, const Rect& clip) const;
    void sample(cairo_surface_t* target, const Placement& placement, Color tint, const Rect& clip) const;
    cairo_surface_t* sampled(const Placement& placement, Color tint, const Rect& clip, const Rect& box);

    Surface pixels_;
    /// Clear pixels of the screen's size, to sample a stroke onto alone.
    Surface clear_;
    /// By their place on the screen.
    std::unordered_multimap<std::size_t, Sampled> sampled_;
    std::size_t sampled_bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace tefo
