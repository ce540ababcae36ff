/*
 * Draws the same raster twice on equal targets, once with sample_over or copy_over and once with
 * Cairo, and requires every pixel to agree to the bit. The targets and rasters are noise from
 * fixed seeds, so transparent, opaque and partly covered pixels all meet. Cairo takes no tint
 * here, so its raster is tinted beforehand, while the functions under test get the tint with the
 * call. The whole suite runs with wide registers switched on and again with them off.
 */
#include "platform/detail/sampler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace tefo {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Premultiplied pixels, clear at the border as painted rasters are, with some clear and some opaque inside.
Surface noise(int width, int height, std::mt19937& random) {
    // The pointer owns the surface and destroys it with Cairo's own function.
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uniform_int_distribution<std::uint32_t> byte{0, 255};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t roll = byte(random);
            // One roll in 256 decides the kind: below 60 clear, from 60 to 119 opaque, above that
            // a random alpha.
            std::uint32_t alpha = roll < 60 ? 0 : roll < 120 ? 255 : byte(random);
            // Border pixels are cleared for rolls below 200, about 78 in 100; the others keep the
            // random alpha, so partly covered edges are tried too.
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) alpha = roll < 200 ? 0 : alpha;
            std::uint32_t pixel = alpha << 24U;
            // Scaling by alpha keeps each channel at or below it, as premultiplied pixels must be:
            // 200 at alpha 128 becomes 100.
            for (const unsigned shift : {0U, 8U, 16U}) pixel |= (byte(random) * alpha / 255) << shift;
            std::memcpy(data + std::ptrdiff_t{y} * stride + std::ptrdiff_t{x} * 4, &pixel, 4);
        }
    }
    // Cairo has to be told of pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Pixels to draw over, with or without alpha of their own, holding noise.
Surface screen_of_noise(bool opaque, std::mt19937& random) {
    Surface target{cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, 300, 220),
                   cairo_surface_destroy};
    // Goes through Cairo rather than straight into the target, so that an RGB24 target gets the
    // noise blended onto black and not raw premultiplied pixels with alpha.
    const Surface below = noise(300, 220, random);
    cairo_t* fill = cairo_create(target.get());
    cairo_set_source_surface(fill, below.get(), 0, 0);
    cairo_paint(fill);
    cairo_destroy(fill);
    return target;
}

/// What the canvas did before: Cairo's own drawing.
void cairo_sample(cairo_surface_t* target, cairo_surface_t* source, Point corner, const Transform& to_screen,
                  double alpha, const Rect& clip) {
    cairo_t* cairo = cairo_create(target);
    // Set before the matrix, so the clip is in pixels of the target and is not turned or scaled
    // along with the raster.
    cairo_rectangle(cairo, clip.x, clip.y, clip.w, clip.h);
    cairo_clip(cairo);
    // Cairo's order of fields is xx, yx, xy, yy, x0, y0, which a, b, c, d, tx, ty match one for
    // one.
    const cairo_matrix_t matrix{to_screen.a, to_screen.b, to_screen.c, to_screen.d, to_screen.tx, to_screen.ty};
    cairo_set_matrix(cairo, &matrix);
    // Set under the matrix, so the corner is in the raster's own coordinates and moves with the
    // transform.
    cairo_set_source_surface(cairo, source, corner.x, corner.y);
    // The filter belongs to the current source, so it can only be chosen once that source is set.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_destroy(cairo);
    // Finishes what Cairo has pending, since the pixels are read straight from memory next.
    cairo_surface_flush(target);
}

Surface copy_of(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    Surface copy{cairo_image_surface_create(cairo_image_surface_get_format(surface), width, height),
                 cairo_surface_destroy};
    // The same format and width give the copy the same stride, so the rows can be copied in one
    // piece.
    std::memcpy(cairo_image_surface_get_data(copy.get()), cairo_image_surface_get_data(surface),
                static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * height);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

/// The first pixel that differs, as "x,y: ours/Cairo's", or nothing.
std::string first_difference(cairo_surface_t* ours, cairo_surface_t* theirs) {
    // The size and stride of the first surface serve for both, so the two must be alike in format
    // and size, as a surface and its copy_of are. All 32 bits are compared, even the top byte that
    // RGB24 does not use.
    const int width = cairo_image_surface_get_width(ours);
    const int stride = cairo_image_surface_get_stride(ours);
    const unsigned char* a = cairo_image_surface_get_data(ours);
    const unsigned char* b = cairo_image_surface_get_data(theirs);
    for (int y = 0; y < cairo_image_surface_get_height(ours); ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = 0;
            std::uint32_t q = 0;
            const std::ptrdiff_t at = std::ptrdiff_t{y} * stride + std::ptrdiff_t{x} * 4;
            std::memcpy(&p, a + at, 4);
            std::memcpy(&q, b + at, 4);
            if (p != q) return fmt::format("{},{}: {:08x}/{:08x}", x, y, p, q);
        }
    }
    return "";
}

/// As the canvas tints a raster before Cairo draws it.
Surface tinted_as_before(cairo_surface_t* source, std::uint32_t tint) {
    Surface tinted = copy_of(source);
    // White would multiply each channel by 255 / 255 and change nothing.
    if (tint == 0xFFFFFF) return tinted;
    unsigned char* data = cairo_image_surface_get_data(tinted.get());
    const int bytes = cairo_image_surface_get_stride(tinted.get()) * cairo_image_surface_get_height(tinted.get());
    for (int at = 0; at < bytes; at += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + at, 4);
        std::uint32_t result = pixel & 0xFF000000U;
        for (const unsigned shift : {0U, 8U, 16U}) {
            // Rounds down: a channel of 200 under a tint of 0xA0 is 200 * 160 / 255, which gives
            // 125. No channel grows and alpha stays, so the pixel remains premultiplied.
            result |= (((pixel >> shift) & 0xFFU) * ((tint >> shift) & 0xFFU) / 255U) << shift;
        }
        std::memcpy(data + at, &result, 4);
    }
    cairo_surface_mark_dirty(tinted.get());
    return tinted;
}

class Sampler : public testing::TestWithParam<bool> {
protected:
    // The switch outlives the test that sets it, so it is set anew for each one and turned back on
    // afterwards.
    void SetUp() override { sample_with_wide_registers(GetParam()); }
    void TearDown() override { sample_with_wide_registers(true); }
};

TEST_P(Sampler, DrawsTheVeryPixelsThatCairoDraws) {
    std::mt19937 random{7};
    std::uniform_real_distribution<double> unit{0, 1};
    const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };
    // Counts the rounds that sample_over took on itself, as the others are drawn by Cairo on both
    // sides and prove little.
    int drawn = 0;
    for (int round = 0; round < 400; ++round) {
        const bool opaque_target = round % 2 == 0;
        const Surface target = screen_of_noise(opaque_target, random);
        const Surface source =
            noise(1 + static_cast<int>(between(0, 90)), 1 + static_cast<int>(between(0, 120)), random);

        // Turned by a hair, as a breathing figure is, or far; scaled as the letterbox scales; mirrored; at any place.
        const double degrees = round % 5 == 0 ? between(-180, 180) : between(-2, 2);
        // The different divisors of the round mix the cases: round 0 is turned far, unscaled,
        // mirrored and faded, while round 1 has none of these but a slight turn and a random
        // scale.
        const double scale = round % 3 == 0 ? 1 : between(0.4, 2.5);
        const double mirror = round % 7 == 0 ? -1 : 1;
        Transform to_screen = Transform::shift({between(-40, 340), between(-40, 260)}) *
                              Transform::scaling(scale * mirror, scale) * Transform::turn(degrees);
        // A plain shift by a fraction of a pixel, so that neighbours are blended with no turn or
        // scale at all.
        if (round % 11 == 0) to_screen = Transform::shift({between(0, 200), between(0, 100)});
        const Point corner{std::round(between(-60, 20)), std::round(between(-60, 20))};
        const double alpha = round % 4 == 0 ? between(0, 1) : 1;
        const Color tint{round % 6 == 0 ? 0xFFD0A0U : 0xFFFFFFU, alpha};
        const double left = std::round(between(-20, 200));
        const double top = std::round(between(-20, 150));
        // Either the whole target or a random box, which may begin up to 20 pixels outside it,
        // reach past its far edges or be empty.
        const Rect clip = round % 3 == 1 ? Rect{0, 0, 300, 220}
                                         : Rect{left, top, std::round(between(0, 300)), std::round(between(0, 220))};

        // Copied before anything is drawn, so both ways start from the same pixels.
        const Surface theirs = copy_of(target.get());
        const Surface tinted = tinted_as_before(source.get(), tint.rgb);
        cairo_sample(theirs.get(), tinted.get(), corner, to_screen, alpha, clip);
        // A refusal has to leave the target untouched: Cairo then draws on it, and the result must
        // still match.
        if (!sample_over(target.get(), source.get(), corner, to_screen, tint, clip)) {
            cairo_sample(target.get(), tinted.get(), corner, to_screen, alpha, clip);
        } else {
            ++drawn;
        }
        cairo_surface_flush(target.get());
        ASSERT_EQ(first_difference(target.get(), theirs.get()), "")
            << "round " << round << ", " << degrees << " degrees, scale " << scale << ", alpha " << alpha << ", at "
            << to_screen.tx << "," << to_screen.ty << ", corner " << corner.x << "," << corner.y << ", source "
            << cairo_image_surface_get_width(source.get()) << "x" << cairo_image_surface_get_height(source.get())
            << ", clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    }
    // Refusing is allowed, but without this floor a sampler that refused everything would pass.
    EXPECT_GT(drawn, 300) << "most are drawn without Cairo";
}

TEST_P(Sampler, DrawsTheVeryPixelsThatCairoDrawsAtTheEdgesOfItsWays) {
    // The scales around which points along a row are fetched in different ways: eight or sixteen pixels of a row at
    // once, or each pair by itself; and the map of the figures that the game paints at one and a half times their
    // size, mirrored. Turned by a hair, so that rows of the raster are crossed, and far, so that they are crossed at
    // every step.
    struct Case {
        double scale;
        double degrees;
    };
    // At a scale of 8/7 a step along the screen covers 7/8 of a source pixel, and at 0.5 it covers
    // two, so the neighbouring values lie just to either side of those limits. A scale of -2/3
    // brings a raster painted at 1.5 times its size back to 1, mirrored.
    const std::vector<Case> cases{{1.0, 0.4},        {8.0 / 7, 0.3}, {8.0 / 7 - 0.01, -0.3}, {0.5, 0.4},
                                  {0.5 + 0.01, 0.2}, {0.49, -0.2},   {-2.0 / 3 * 1.01, 0.4}, {-2.0 / 3, 35}};
    std::mt19937 random{5};
    for (const Case& c : cases) {
        for (const Color tint : {Color{0xFFFFFF, 1}, Color{0xFFD0A0, 0.7}}) {
            const Surface target = screen_of_noise(true, random);
            const Surface source = noise(133, 171, random);
            // Only the horizontal scale keeps its sign, so negative cases are mirrored left to
            // right and not upside down.
            const Transform to_screen = Transform::shift({150, 110}) * Transform::scaling(c.scale, std::abs(c.scale)) *
                                        Transform::turn(c.degrees);
            // About half of 133 by 171, which puts the middle of the raster at 150, 110, the
            // middle of the target, and turns it around that point.
            const Point corner{-66, -85};
            const Rect clip{0, 0, 300, 220};
            const Surface theirs = copy_of(target.get());
            // The tinted raster is a temporary that lives until the end of this statement, just
            // long enough for Cairo to draw it.
            cairo_sample(theirs.get(), tinted_as_before(source.get(), tint.rgb).get(), corner, to_screen, tint.alpha,
                         clip);
            // No falling back on Cairo here: each of these cases must be drawn by the sampler
            // itself.
            ASSERT_TRUE(sample_over(target.get(), source.get(), corner, to_screen, tint, clip));
            cairo_surface_flush(target.get());
            EXPECT_EQ(first_difference(target.get(), theirs.get()), "")
                << "scale " << c.scale << ", " << c.degrees << " degrees, alpha " << tint.alpha;
        }
    }
}

TEST_P(Sampler, CopiesTheVeryPixelsThatCairoCopies) {
    std::mt19937 random{11};
    std::uniform_int_distribution<int> place{-80, 320};
    std::uniform_int_distribution<int> side{1, 140};
    std::uniform_real_distribution<double> unit{0, 1};
    for (int round = 0; round < 300; ++round) {
        const Surface target = screen_of_noise(round % 2 == 0, random);
        const Surface source = noise(side(random), side(random), random);
        // Rounded down to whole pixels, from -20 to 80. With whole shifts as well, each source
        // pixel lands exactly on one of the target, which is what copy_over requires.
        const Point corner{std::floor(place(random) / 4.0), std::floor(place(random) / 4.0)};
        const Transform to_screen =
            Transform::shift({static_cast<double>(place(random)), static_cast<double>(place(random))});
        const Color tint{round % 5 == 0 ? 0xC0E0FFU : 0xFFFFFFU, round % 3 == 0 ? unit(random) : 1};
        const Rect clip = round % 4 == 0
                              ? Rect{0, 0, 300, 220}
                              : Rect{std::floor(place(random) / 2.0), std::floor(place(random) / 2.0),
                                     static_cast<double>(side(random) * 2), static_cast<double>(side(random))};
        const Surface theirs = copy_of(target.get());
        cairo_sample(theirs.get(), tinted_as_before(source.get(), tint.rgb).get(), corner, to_screen, tint.alpha, clip);
        // Must be accepted every time, even where the shift can put the raster wholly outside the
        // target, such as 320 on a width of 300.
        ASSERT_TRUE(copy_over(target.get(), source.get(), corner, to_screen, tint, clip));
        cairo_surface_flush(target.get());
        ASSERT_EQ(first_difference(target.get(), theirs.get()), "")
            << "round " << round << ", alpha " << tint.alpha << ", at " << to_screen.tx << "," << to_screen.ty;
    }
    const Surface target{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20), cairo_surface_destroy};
    const Surface source = noise(8, 8, random);
    // What is not a plain copy is refused, which tells the caller to draw it another way: half a
    // pixel would need blending, and mirroring reverses the rows.
    EXPECT_FALSE(copy_over(target.get(), source.get(), {0.5, 0}, {}, {}, {0, 0, 20, 20})) << "half a pixel over";
    EXPECT_FALSE(copy_over(target.get(), source.get(), {}, Transform::scaling(-1, 1), {}, {0, 0, 20, 20}))
        << "mirrored";
}

// Runs each test twice and ends its name in Wide or Narrow, so a failure shows which of the two
// ways differs from Cairo.
INSTANTIATE_TEST_SUITE_P(Registers, Sampler, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& wide) { return wide.param ? "Wide" : "Narrow"; });

}  // namespace
}  // namespace tefo
