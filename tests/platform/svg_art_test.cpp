/*
 * Renders SVG text with librsvg into memory and uses the pixels to judge two transformations.
 * Drawings whose patterns have been drawn out must look almost the same as before, and the boxes
 * computed from the markup must hold the ink that the renderer really leaves. Small drawings with
 * known numbers come first, then every group found in the art folder is checked the same way.
 * Rendering and boxes share the document's coordinates, which is what makes them comparable once
 * the scale is applied.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/detail/drawn_patterns.h"
#include "platform/detail/svg_geometry.h"

namespace tefo {
namespace {

/// A drawing's pixels, premultiplied ARGB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    /// The box around every pixel that is more than faintly marked, in pixels; empty when there is none.
    Rect marked() const {
        // The edges start inside out, so the first marked pixel replaces all four, and a right
        // edge still at -1 means that nothing was marked.
        int left = width;
        int top = height;
        int right = -1;
        int bottom = -1;
        const std::uint32_t* pixel = argb.data();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x, ++pixel) {
                // Alpha is the top byte, so one comparison of the whole word lets through only
                // pixels with an alpha of 3 or more, whatever their colour.
                if (*pixel <= 0x02FFFFFFU) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // The last marked column and row belong to the box, hence the added 1: a single pixel at x
        // = 5 gives a left edge of 5 and a width of 1.
        return right < 0 ? Rect{} : Rect{1.0 * left, 1.0 * top, 1.0 + right - left, 1.0 + bottom - top};
    }
};

/// Renders the whole drawing, or the element named "#id", at a scale.
Pixels render(const std::string& svg, double scale, const std::string& layer = "") {
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    EXPECT_NE(handle, nullptr);
    // EXPECT_NE records the failure but does not stop the function, so the null handle must be
    // turned away here.
    if (handle == nullptr) return {};
    double width = 0;
    double height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    // Rounding up keeps the partly covered last column: a width of 201 at scale 0.5 becomes 101
    // pixels.
    Pixels pixels{static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)), {}};
    // The new elements are zero, which is a fully transparent page. Cairo draws straight into this
    // memory, so the vector must not be resized until the surface is finished.
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                            pixels.width, pixels.height, 4 * pixels.width);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, scale, scale);
    const RsvgRectangle page{0, 0, width, height};
    if (layer.empty()) {
        rsvg_handle_render_document(handle, cairo, &page, nullptr);
    } else {
        // The element is drawn where it stands in the whole page, not moved to the origin, so its
        // pixels can be compared with boxes in document coordinates.
        rsvg_handle_render_layer(handle, cairo, layer.c_str(), &page, nullptr);
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return pixels;
}

/// The mean difference of the two drawings' channels, from 0 to 1.
double difference(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.argb.size(), b.argb.size());
    double total = 0;
    for (std::size_t i = 0; i < std::min(a.argb.size(), b.argb.size()); ++i) {
        for (const unsigned shift : {0U, 8U, 16U, 24U}) {
            // The channels are made signed before subtracting, since an unsigned difference would
            // wrap below zero.
            total += std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFFU) -
                              static_cast<int>((b.argb[i] >> shift) & 0xFFU));
        }
    }
    // Divides by four channels of 255 for each pixel, so a single pixel that differs fully in one
    // channel gives 0.25. The lower bound of 1 avoids dividing by zero for empty drawings.
    return total / (4.0 * 255 * static_cast<double>(std::max<std::size_t>(a.argb.size(), 1)));
}

std::string drawing(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="160" viewBox="0 0 200 160" )svg"
           R"svg(stroke-linecap="round" stroke-linejoin="round">)svg" +
           body + "</svg>";
}

/// A seamless print, as the cast wear: a motif inside its tile and copies across its edges, turned a little.
const std::string kPrint =
    R"svg(<defs><pattern id="print" width="24" height="28" patternUnits="userSpaceOnUse" patternTransform="rotate(8)" )svg"
    R"svg(fill="none"><rect width="24" height="28" fill="#3F73B8"/><g id="motif">)svg"
    R"svg(<path d="M1 12A11 11 0 0 1 23 12Z" fill="#BFE6F2"/><path d="M12 12L5 6M12 12L19 6" stroke="#2B4270"/>)svg"
    R"svg(</g><use href="#motif" x="12" y="14"/><use href="#motif" x="-12" y="14"/></pattern>)svg"
    R"svg(<clipPath id="dress"><circle cx="90" cy="80" r="60"/></clipPath></defs>)svg";

TEST(DrawnPatterns, LookLikeThePatternsTheyReplace) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a cover within a clip",
         R"svg(<g clip-path="url(#dress)"><path d="M0 0H200V160H0Z" fill="url(#print)"/></g>)svg"},
        {"a round shape of its own", R"svg(<ellipse cx="100" cy="80" rx="70" ry="40" fill="url(#print)"/>)svg"},
        {"a moved rectangle", R"svg(<rect x="10" y="10" width="90" height="60" transform="translate(40 50) )svg"
                              R"svg(rotate(-10)" fill="url(#print)"/>)svg"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        const std::string before = drawing(kPrint + body);
        const std::string after = draw_out_patterns(before);
        EXPECT_EQ(after.find("url(#print)svg"), std::string::npos);
        // Scaled by two, the pattern's tiles land on whole pixels and the renderer draws them as they are.
        EXPECT_LT(difference(render(before, 2), render(after, 2)), 0.01);
    }
}

TEST(DrawnPatterns, LeaveWhatTheyCannotDrawAsItWas) {
    // Input that does not parse as XML comes back unchanged instead of being dropped or repaired.
    EXPECT_EQ(draw_out_patterns("<svg><rect"), "<svg><rect");
    const std::string plain = drawing(R"svg(<rect width="20" height="20" fill="#123456"/>)svg");
    EXPECT_EQ(draw_out_patterns(plain), plain);
    // A pattern measured in its area's own units is drawn by the renderer as before.
    const std::string in_area_units =
        drawing(R"svg(<defs><pattern id="p" width="0.5" height="0.5"><rect width="5" height="5"/></pattern></defs>)svg"
                R"svg(<rect width="20" height="20" fill="url(#p)"/>)svg");
    EXPECT_NE(draw_out_patterns(in_area_units).find(R"svg(fill="url(#p)")svg"), std::string::npos);
}

std::map<std::string, Rect, std::less<>> boxes_of(const std::string& svg) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(svg.c_str()));
    return SvgDocument{document}.inked_boxes();
}

// Takes the rectangles side by side with a small tolerance, since the boxes come from
// floating-point geometry.
void expect_near(const Rect& found, const Rect& expected) {
    EXPECT_NEAR(found.x, expected.x, 0.01);
    EXPECT_NEAR(found.y, expected.y, 0.01);
    EXPECT_NEAR(found.w, expected.w, 0.01);
    EXPECT_NEAR(found.h, expected.h, 0.01);
}

TEST(InkedBoxes, HoldWhatIsDrawnAndNoMore) {
    const std::string svg = drawing(
        R"svg(<defs><path id="stitch" d="M0 0H30"/><clipPath id="half"><rect x="0" y="0" width="100" height="40"/>)svg"
        R"svg(</clipPath></defs>)svg"
        R"svg(<path id="line" d="M100 100V140" stroke="#000" stroke-width="4"/>)svg"
        R"svg(<g id="clipped" clip-path="url(#half)"><circle cx="50" cy="50" r="30" fill="#f00"/></g>)svg"
        R"svg(<g id="moved" transform="translate(10 20) scale(2)"><rect id="inner" width="5" height="5"/></g>)svg"
        R"svg(<g id="inherits" stroke="#000" stroke-width="6"><use href="#stitch" x="20" y="150"/></g>)svg"
        R"svg(<g id="hidden" display="none"><rect width="200" height="160"/></g>)svg"
        R"svg(<g id="unknown"><text>?</text></g>)svg");
    const auto boxes = boxes_of(svg);
    // A straight stroke, where the renderer's own measure takes in the page's corner.
    expect_near(boxes.at("line"), {98, 98, 4, 44});
    // The circle spans 20 to 80 both ways, and the clip ends at y = 40, so only 20 of its 60 units
    // of height remain.
    expect_near(boxes.at("clipped"), {20, 20, 60, 20});
    expect_near(boxes.at("moved"), {10, 20, 10, 10});
    // An inner element's box is in page coordinates too: 5 units doubled by the parent's scale,
    // then moved by 10 and 20.
    expect_near(boxes.at("inner"), {10, 20, 10, 10});
    // The 30 unit stitch is placed at 20, 150 and takes its stroke from the group. Half of the
    // width of 6 is added all round, giving x from 17 to 53 and y from 147 to 153.
    expect_near(boxes.at("inherits"), {17, 147, 36, 6});
    EXPECT_FALSE(boxes.contains("hidden"));
    // An element whose extent is not worked out gets no entry at all, so a caller must expect an
    // id to be missing.
    EXPECT_FALSE(boxes.contains("unknown"));
}

/// Each group of the game's art is rasterised only within its inked box, so none may paint outside it.
TEST(InkedBoxes, HoldEveryGroupOfTheArt) {
    constexpr double kScale = 0.5;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{TEFO_SOURCE_DIR "/art"}) {
        if (entry.path().extension() != ".svg" || entry.path().parent_path().filename() == "training") continue;
        SCOPED_TRACE(entry.path().string());
        std::ostringstream text;
        text << std::ifstream{entry.path()}.rdbuf();
        const std::string drawn = draw_out_patterns(text.str());
        // The boxes are measured on the text as stored, while the pixels come from the version
        // with its patterns drawn out, so the boxes have to hold for that version as well.
        for (const auto& [id, box] : boxes_of(text.str())) {
            const Rect marked = render(drawn, kScale, "#" + id).marked();
            if (marked.empty()) continue;
            ++checked;
            // Allows for rounding and edge smoothing. A box at x = 21 and 9 wide covers 10.5 to 15
            // at half scale, and the allowed range is 9 to 17. The extra 3 makes up for the left
            // edge moving outwards and still leaves a spare pixel on the right.
            const Rect allowed{std::floor(box.x * kScale) - 1, std::floor(box.y * kScale) - 1,
                               std::ceil(box.w * kScale) + 3, std::ceil(box.h * kScale) + 3};
            EXPECT_TRUE(allowed.contains(marked)) << id;
        }
    }
    // Guards against passing without having checked anything, for instance when the folder walk
    // finds few drawings or the renders come out blank.
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace tefo
