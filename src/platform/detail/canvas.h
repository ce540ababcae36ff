#pragma once

#include <optional>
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

protected:
    /// Whether a stroke marks any pixel of a part of the screen.
    static bool meets(const Stroke& stroke, const Rect& part);
    /// The colour around the stage, under every stroke.
    void paint_letterbox(const Rect& part);
    /// Draws a stroke within a part of the screen.
    void draw_stroke(const Stroke& stroke, const Rect& part);
    /// Draws a part of the screen again, from the strokes of the frame; `unchanged` tells for each of them whether
    /// the frame before drew it alike, in the same order.
    virtual void draw_part(const Rect& part, const std::vector<Stroke>& strokes, const std::vector<bool>& unchanged);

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

    /// Where figures breathe in front of still pieces, those pieces are drawn again in every frame under them. What
    /// they make together is kept, a little beyond the part of the screen that changed, and put back as it is. Those
    /// kept take up to this much memory.
    static constexpr std::size_t kUnderlayBytes = std::size_t{8} << 20;

    explicit SoftwareCanvas(Size size);

    cairo_surface_t* pixels() const { return pixels_.get(); }
    /// Draws from now on into pixels that another owns, such as a window's, of the canvas's size and of Cairo's
    /// format without opacity, or into pixels of its own when given none. Either hold nothing of the last frame.
    void draw_into(unsigned char* pixels, int stride);
    /// The memory that the sampled rasters kept take.
    std::size_t sampled_bytes() const { return sampled_bytes_; }
    /// The memory that what lies under changing strokes takes.
    std::size_t underlay_bytes() const { return underlay_bytes_; }
    /// How many parts of the screen the last frame drew from what it kept under them.
    int parts_put_back() const { return parts_put_back_; }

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

    /// What a part of the screen holds under its strokes that change, as a frame before drew it.
    struct Underlay {
        /// Whole pixels of the screen.
        Rect area;
        /// Every stroke that meets `area`, in order, up to the first that changed when it was made.
        std::vector<Stroke> strokes;
        /// None while it is only a place that a frame has drawn again, which may move on in the next.
        Surface pixels;
        std::uint64_t made = 0;
        std::uint64_t last_used = 0;

        std::size_t bytes() const;
        /// How many of the strokes that meet `part`, of those listed in `meeting`, it holds there; none when it holds
        /// a stroke there that the frame does not draw first.
        std::optional<std::size_t> holds(const Rect& part, const std::vector<Stroke>& frame,
                                         const std::vector<std::size_t>& meeting) const;
    };

    std::shared_ptr<void> keep(Surface pixels) override;
    void begin_frame() override;
    void draw_part(const Rect& part, const std::vector<Stroke>& strokes, const std::vector<bool>& unchanged) override;
    /// The strokes that meet `area`, by their place in the frame, up to the first that changed there.
    static std::vector<std::size_t> still_under(const Rect& area, const std::vector<Stroke>& strokes,
                                                const std::vector<bool>& unchanged);
    /// An underlay of `area` made of the strokes `under` it, or none where there is nothing to hold or no room.
    Underlay* make_underlay(const Rect& area, const std::vector<Stroke>& strokes,
                            const std::vector<std::size_t>& under);
    void put_back(const Underlay& underlay, const Rect& part);
    Rect whole_screen() const;
    void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) override;
    void copy(const Placement& placement, Color tint, const Rect& clip) override;
    Context begin(cairo_surface_t* target, const Transform& to_screen, const Rect& clip) const;
    void sample(cairo_surface_t* target, const Placement& placement, Color tint, const Rect& clip) const;
    cairo_surface_t* sampled(const Placement& placement, Color tint, const Rect& clip, const Rect& box);

    Surface pixels_;
    /// Where strokes are drawn: `pixels_`, or other pixels while an underlay is made.
    cairo_surface_t* target_;
    /// Clear pixels of the screen's size, to sample a stroke onto alone.
    Surface clear_;
    std::vector<Underlay> underlays_;
    std::size_t underlay_bytes_ = 0;
    int parts_put_back_ = 0;
    /// By their place on the screen.
    std::unordered_multimap<std::size_t, Sampled> sampled_;
    std::size_t sampled_bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace tefo
