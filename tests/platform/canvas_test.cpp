/*
 * Checks how the software canvas saves work by leaving out what an opaque raster hides. One half
 * tests the search for the opaque rectangle on hand-made surfaces; the other draws lists of
 * patches, counts how often each is rasterised, and compares the pixels with the same list drawn
 * on a new canvas. A canvas learns a cover's opaque part by drawing it, so the tests draw the
 * cover once before they put anything new beneath it.
 */
#include "platform/detail/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tefo {
namespace {

constexpr Color kWhite{0xFFFFFF};

/// A plain rectangle that counts how often it is rasterised.
class Patch final : public Image {
public:
    Patch(std::string_view name, Size size, Color color) : Image{name}, size_{size}, color_{color} {}

    Rect bounds() const override { return Rect::of(size_); }
    void paint(const Brush& brush) const override {
        ++paintings;
        brush.use(color_);
        brush.trace(bounds());
        cairo_fill(brush.cairo);
    }

    // Mutable because paint is const. Drawing again from a raster that the canvas has kept does
    // not raise it.
    mutable int paintings = 0;

private:
    Size size_;
    Color color_;
};

DrawItem at(const std::shared_ptr<Patch>& patch, Point where, Color tint = kWhite) {
    return {patch, Transform::shift(where), tint, kStage};
}

// Copies the bytes, so that a later draw cannot change a result already taken. The flush makes
// cairo finish its pending drawing before the memory is read.
std::vector<unsigned char> pixels_of(const SoftwareCanvas& canvas) {
    cairo_surface_t* surface = canvas.pixels();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return {data, data + static_cast<std::ptrdiff_t>(cairo_image_surface_get_stride(surface)) *
                             cairo_image_surface_get_height(surface)};
}

// The reference picture: a new canvas has no earlier frame or raster to build on.
std::vector<unsigned char> drawn_afresh(const DrawList& list) {
    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(list, kStage.size(), true);
    return pixels_of(canvas);
}

// The pixel is a whole 32-bit word with alpha in the top byte and colours already multiplied by
// it. Rows are found by the stride, and cairo has to be told that its memory was written directly.
Surface filled(int width, int height, std::uint32_t pixel) {
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    auto* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::memcpy(data + y * cairo_image_surface_get_stride(surface.get()) + 4 * x, &pixel, sizeof pixel);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void set_pixel(const Surface& surface, int x, int y, std::uint32_t pixel) {
    std::memcpy(cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get()) + 4 * x,
                &pixel, sizeof pixel);
}

TEST(OpaquePart, IsTheLargestRectangleOfWholeBlocksWithNoPixelLetThrough) {
    constexpr std::uint32_t kOpaque = 0xFF336699;
    // The same colour at alpha 240 of 255, each part scaled to match: 0x33, or 51, becomes 48, or
    // 0x30.
    constexpr std::uint32_t kSeeThrough = 0xF0306090;
    // Blocks are 8 pixels square, and part blocks at the right and bottom do not count: 100 by 60
    // leaves 96 by 56.
    EXPECT_EQ(opaque_part(filled(100, 60, kOpaque)), (Rect{0, 0, 96, 56}));
    EXPECT_TRUE(opaque_part(filled(100, 60, kSeeThrough)).empty());
    EXPECT_TRUE(opaque_part(filled(7, 300, kOpaque)).empty()) << "narrower than a block";

    // One pixel that lets light through, in the block of columns 40 to 47 and rows 16 to 23: the part below it is
    // larger than the part beside it.
    const Surface speck = filled(100, 64, kOpaque);
    set_pixel(speck, 45, 20, kSeeThrough);
    // The part below has 96 x 40 = 3840 pixels, against 48 x 64 = 3072 to the right of the speck
    // and 40 x 64 = 2560 to its left.
    EXPECT_EQ(opaque_part(speck), (Rect{0, 24, 96, 40}));

    // An L: a tall bar on the left, 40 by 160, and a wide foot, 160 by 48.
    const Surface ell = filled(160, 160, 0);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (x < 40 || y >= 112) set_pixel(ell, x, y, kOpaque);
        }
    }
    // The foot has 7680 pixels and the bar 6400, so the taller shape loses.
    EXPECT_EQ(opaque_part(ell), (Rect{0, 112, 160, 48}));
}

TEST(Canvas, NeitherDrawsNorRasterisesWhatALargeOpaqueRasterHides) {
    const auto cover = std::make_shared<Patch>("cover", Size{1200, 800}, Color{0x8899AA});
    const auto under = std::make_shared<Patch>("under", Size{300, 200}, Color{0xCC2211});
    const auto peeking = std::make_shared<Patch>("peeking", Size{300, 200}, Color{0x11CC22});
    // Later items lie on top. The cover spans 200 to 1400 across and 100 to 900 down, so it hides
    // the first patch wholly, while the second shows a strip 50 wide at its left.
    const DrawList before = {at(under, {400, 300}), at(peeking, {150, 150}), at(cover, {200, 100})};

    SoftwareCanvas canvas{kStage.size()};
    canvas.draw(before, kStage.size(), false);
    // Now that the cover's pixels are known, a new picture under it is never rasterised.
    const auto hidden = std::make_shared<Patch>("hidden", Size{500, 400}, Color{0x2211CC});
    DrawList after = before;
    after.insert(after.begin(), at(hidden, {600, 400}));
    canvas.draw(after, kStage.size(), false);
    // Has to be checked before drawn_afresh, which paints the same patches on another canvas and
    // may raise their counts.
    EXPECT_EQ(hidden->paintings, 0);
    EXPECT_EQ(pixels_of(canvas), drawn_afresh(after)) << "what is hidden must change no pixel";
    EXPECT_EQ(pixels_of(canvas), drawn_afresh(before));

    // But not under a cover that lets light through, nor under a turned one.
    for (const DrawItem& unlike :
         {at(cover, {200, 100}, kWhite.faded(0.99)),
          DrawItem{cover, Transform::turn(1, {800, 500}) * Transform::shift({200, 100}), kWhite, kStage}}) {
        SoftwareCanvas other{kStage.size()};
        // Draws the cover alone first, so that the patch is painted because of the tint or the
        // turn and not because the cover is still unknown.
        other.draw({unlike}, kStage.size(), false);
        const auto seen = std::make_shared<Patch>("seen", Size{500, 400}, Color{0x2211CC});
        const DrawList list = {at(seen, {600, 400}), unlike};
        other.draw(list, kStage.size(), false);
        EXPECT_EQ(seen->paintings, 1);
        EXPECT_EQ(pixels_of(other), drawn_afresh(list));
    }
    const auto edge = std::make_shared<Patch>("edge", Size{500, 400}, Color{0x2211CC});
    // Reaches to 1500 across and 1000 down, 100 past the cover both ways, so it must be painted
    // although most of it is hidden.
    const DrawList overhanging = {at(edge, {1000, 600}), at(cover, {200, 100})};
    canvas.draw(overhanging, kStage.size(), false);
    EXPECT_EQ(edge->paintings, 1);
    EXPECT_EQ(pixels_of(canvas), drawn_afresh(overhanging));
}

}  // namespace
}  // namespace tefo
