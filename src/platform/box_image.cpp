/*
 * Draws a filled box with optional border and rounded corners, as an image that keeps only its
 * size and style and is traced anew at each paint.
 */
#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "platform/detail/brush.h"
#include "platform/image.h"

namespace tefo {
namespace {

void trace_rounded(cairo_t* cairo, const Rect& box, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // A 40 by 20 box with radius 30 gets 10, so that the arcs do not overlap. A negative radius,
    // which `paint` passes for a square box with a border, becomes 0.
    const double r = std::max(0.0, std::min({radius, box.w / 2, box.h / 2}));
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, box.right() - r, box.y + r, r, -kQuarter, 0);
    cairo_arc(cairo, box.right() - r, box.bottom() - r, r, 0, kQuarter);
    cairo_arc(cairo, box.x + r, box.bottom() - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, box.x + r, box.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cairo);
}

class BoxImage final : public Image {
public:
    BoxImage(Size size, const BoxStyle& style)
        : Image{fmt::format("box {} {} {} {} {} {} {} {}", size.w, size.h, style.fill.rgb, style.fill.alpha,
                            style.radius, style.border.rgb, style.border.alpha, style.border_width)},
          size_{size},
          style_{style} {}

    Rect bounds() const override { return Rect::of(size_); }

    std::optional<Color> plain_color() const override {
        // Rounded corners or a border mean that one colour no longer describes the whole area.
        if (style_.radius > 0 || style_.border_width > 0) return {};
        return style_.fill;
    }

    void paint(const Brush& brush) const override {
        // Cairo centres a stroke on its path. With border 4 and radius 10 the path has radius 8,
        // and the stroke reaches 2 further out, back to 10.
        const double inset = style_.border_width / 2;
        trace_rounded(brush.cairo, bounds().grown(-inset), style_.radius - inset);
        brush.use(style_.fill);
        // Keeps the path, which a plain fill would clear before the stroke.
        cairo_fill_preserve(brush.cairo);
        brush.use(style_.border);
        cairo_set_line_width(brush.cairo, style_.border_width);
        cairo_stroke(brush.cairo);
    }

private:
    Size size_;
    BoxStyle style_;
};

}  // namespace

ImagePtr box_image(Size size, const BoxStyle& style) {
    return std::make_shared<BoxImage>(size, style);
}

}  // namespace tefo
