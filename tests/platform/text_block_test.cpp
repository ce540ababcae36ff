/*
 * Lays text out in boxes and checks the result both through what the block reports, such as size,
 * extent and lines, and through the pixels it paints. The painting checks go through paint_pixels,
 * which renders to an image in memory and passes on every pixel, and two helpers reduce that to
 * the edge of the ink or to counts by colour. The Japanese cases depend on characters as wide as
 * the font size, so box widths translate directly into characters per line.
 */
#include "platform/text_block.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/detail/brush.h"

namespace tefo {
namespace {

// The size is lowered only as far as the box demands and never below min_size; past that the block
// reports that it does not fit. A missing glyph also counts as not fitting, however much room
// there is.
TEST(TextBlock, ShrinksToItsBoxAndSaysWhenThatIsNotEnough) {
    const std::string words = "Ask the market before you plant";
    const TextStyle style{.size = 60};
    EXPECT_EQ(lay_out_text(words, {1200, 80}, style)->size(), 60);

    const auto squeezed = lay_out_text(words, {720, 80}, style);
    EXPECT_LT(squeezed->size(), 60);
    EXPECT_TRUE(squeezed->fits());

    const auto overflowing = lay_out_text(words, {200, 80}, style);
    EXPECT_EQ(overflowing->size(), style.min_size);
    EXPECT_FALSE(overflowing->fits());
    EXPECT_FALSE(lay_out_text("\U0010FFFD", {200, 80}, style)->fits()) << "no font has this glyph";
}

TEST(TextBlock, KeepsWholeCharactersThatAFontCanDraw) {
    // Both results start from the typed text, so less_one may still hold what no font draws. A
    // character here is everything the reader sees as one: a letter goes together with its
    // combining marks, and a flag's two code points go at once.
    struct Case {
        std::string typed, drawable, less_one;
    };
    for (const Case& expected : std::vector<Case>{
             {"Ada", "Ada", "Ad"},
             {"Ame\u0301", "Ame\u0301", "Am"},
             {"Zo\u0308\u0301", "Zo\u0308\u0301", "Z"},
             {"\u304B\u3099\u304B", "\u304B\u3099\u304B", "\u304B\u3099"},
             {"A\U0001F955b", "Ab", "A\U0001F955"},
             {"\U0001F1EB\U0001F1F7", "", ""},
             {"\U0010FFFD", "", ""},
             {"", "", ""},
         }) {
        EXPECT_EQ(drawable_text(expected.typed), expected.drawable) << expected.typed;
        EXPECT_EQ(without_last_character(expected.typed), expected.less_one) << expected.typed;
    }
}

/// Paints the block at a scale on a clear page, and hands over each pixel with its place.
void paint_pixels(const TextBlock& block, double scale, const std::function<void(int, int, std::uint32_t)>& seen) {
    const Rect bounds = block.bounds();
    // Measured to the right edge, not by the width, because the block is painted from the origin.
    // Two spare pixels keep ink that reaches slightly past the bounds on the page.
    const int width = static_cast<int>(std::ceil(bounds.right() * scale)) + 2;
    const int height = static_cast<int>(std::ceil(bounds.bottom() * scale)) + 2;
    const Surface pixels{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    {
        // The context ends with this scope, before the pixels are read.
        const Context cairo{cairo_create(pixels.get())};
        cairo_scale(cairo.get(), scale, scale);
        block.paint(Brush{cairo.get()});
    }
    // Cairo may hold drawing back, so its image memory may be read directly only after a flush.
    cairo_surface_flush(pixels.get());
    for (int y = 0; y < height; ++y) {
        // Rows are found through the stride because cairo may pad them beyond four bytes per
        // pixel.
        const unsigned char* row = cairo_image_surface_get_data(pixels.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(pixels.get());
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + std::ptrdiff_t{4} * x, sizeof pixel);
            seen(x, y, pixel);
        }
    }
}

/// The right and bottom edges of what the block marks when painted at a scale, in its own units.
Point far_edge_of_ink(const TextBlock& block, double scale) {
    int right = 0;
    int bottom = 0;
    paint_pixels(block, scale, [&](int x, int y, std::uint32_t pixel) {
        // Pixels under about a quarter of full alpha are smoothing at the edges and would push the
        // measured edge outwards.
        if ((pixel >> 24U) < 64) return;
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    });
    // Divided back into the block's units so that scales can be compared: 250 pixels at scale 2.5
    // are 100 units.
    return {right / scale, bottom / scale};
}

/// How many solid pixels of the painted block are close to each colour.
std::vector<int> pixels_near(const TextBlock& block, const std::vector<Color>& colors) {
    const auto channel = [](std::uint32_t rgb, unsigned shift) { return static_cast<int>((rgb >> shift) & 0xFFU); };
    std::vector<int> counts(colors.size());
    paint_pixels(block, 1, [&](int /*x*/, int /*y*/, std::uint32_t pixel) {
        // Colours are premultiplied, so a partly covered pixel looks darker than its true colour;
        // only opaque ones are compared.
        if ((pixel >> 24U) != 0xFFU) return;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const bool near = std::abs(channel(pixel, 16) - channel(colors[i].rgb, 16)) < 24 &&
                              std::abs(channel(pixel, 8) - channel(colors[i].rgb, 8)) < 24 &&
                              std::abs(channel(pixel, 0) - channel(colors[i].rgb, 0)) < 24;
            counts[i] += near ? 1 : 0;
        }
    });
    return counts;
}

TEST(TextBlock, PaintsEachSpanOfRichTextInItsOwnColour) {
    const TextStyle style{.size = 60, .rich = true};
    const Color red{0xE02010};
    const Color blue{0x1040C0};
    const auto block = lay_out_text(
        R"(<font color="#E02010">Sow</font> late, <b><font color="#1040C0">sell</font></b> early)", {1400, 100}, style);
    const std::vector<int> painted = pixels_near(*block, {red, blue, style.color});
    for (const int count : painted) EXPECT_GT(count, 200);

    // Without the rich flag the tags are laid out as ordinary words in the style's own colour, so
    // no red may appear.
    const auto plain = lay_out_text(R"(<font color="#E02010">Sow</font> late)", {1400, 100}, {.size = 60});
    EXPECT_EQ(pixels_near(*plain, {red}).front(), 0) << "markup is read only when asked for";
}

TEST(TextBlock, PaintsAllItsWordsAtEveryScale) {
    for (const Color outline : {Color{0, 0}, Color{0xFFFFFF, 1}}) {
        const auto block = lay_out_text("How long does each crop take? Count back from the month you want to sell.",
                                        {700, 200}, {.size = 36, .outline = outline});
        const Point at_one = far_edge_of_ink(*block, 1);
        EXPECT_NEAR(at_one.x, block->extent().right(), 8);
        for (const double scale : {0.33, 0.7, 2.5}) {
            const Point edge = far_edge_of_ink(*block, scale);
            // Allows four painted pixels, turned into block units, plus two units: about 14 at
            // scale 0.33 but only 3.6 at 2.5.
            EXPECT_NEAR(edge.x, at_one.x, 4 / scale + 2) << scale;
            EXPECT_NEAR(edge.y, at_one.y, 4 / scale + 2) << scale;
        }
    }
}

TEST(TextBlock, NeverBeginsAJapaneseLineWithAFullStop) {
    // Four characters fit on a line, so the fourth goes down with the stop.
    const auto block = lay_out_text("市場調査。", {165, 400}, {.size = 40});
    // A line of 165 holds four characters of 40, but the stop would then begin the second line.
    // Three characters stay above, and 3 * 40 = 120.
    EXPECT_NEAR(block->extent().w, 120, 2);
}

TEST(TextBlock, WrapsJapaneseBetweenPhrasesWhereThereIsRoom) {
    // Eight characters would fit on a line, which is in the middle of the second word.
    const auto roomy = lay_out_text("市場でジャガイモをお店に売る", {325, 400}, {.size = 40});
    // The phrases are 3, 6, 3 and 2 characters long. Eight fit on a line, so the first two cannot
    // share one, and the longest line is the second phrase alone.
    EXPECT_NEAR(roomy->extent().w, 6 * 40, 2);
    EXPECT_FALSE(roomy->splits_phrases());
    // Seven characters fit on a line, and whole phrases would need three lines, too many for a
    // height of 104. As the size may not shrink, the text must split a phrase to fill two lines of
    // seven.
    EXPECT_TRUE(lay_out_text("市場でジャガイモをお店に売る", {290, 104}, {.size = 40, .min_size = 40})->fits());
}

TEST(TextBlock, SpacedLettersStandApartOnTheSameLine) {
    const TextStyle style{.size = 60, .rich = true};
    const auto plain = lay_out_text("2 =", {1400, 100}, style);
    const auto spaced = lay_out_text(R"(2<font spacing="40"> </font>=)", {1400, 100}, style);
    // The spacing is added once, after the single space it encloses, so the line grows by exactly
    // that much.
    EXPECT_NEAR(spaced->extent().w - plain->extent().w, 40, 2);
    EXPECT_EQ(spaced->extent().h, plain->extent().h);
    EXPECT_EQ(spaced->plain_text(), "2 =");
}

TEST(TextBlock, NeverBeginsOrEndsAJapaneseLineInsideAWord) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    for (const auto& [text, words] : std::vector<Case>{
             {"答えを3つ選ぶ問題もあります。もう一度押すと取り消せます。", {"もう一度", "取り消せます", "問題"}},
             {"左の項目を押すと、もう一度見られます。", {"もう一度", "項目"}},
             {"見積もりを書き込んで、売り上げを話し合います。", {"書き込んで", "売り上げ", "話し合います"}},
             {"長い溝を1本掘ります。種イモを芽を上にして30cmおきに置き、土をかけます。", {"種イモ"}},
             {"洪水は畑ごと流してしまいます。さて、今シーズンは？", {"今シーズン"}},
         }) {
        // Every width at which its longest phrase fits on a line and the text takes two lines or more.
        for (int width = 340; width <= 900; width += 10) {
            // With min_size equal to size the text cannot shrink, so only the width decides where
            // lines break.
            const auto block = lay_out_text(text, {static_cast<double>(width), 1000}, {.size = 40, .min_size = 40});
            const std::vector<std::string> lines = block->lines();
            std::string before;
            // The last line is left out because the end of the text is not a break.
            for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
                before += lines[line];
                for (const std::string& word : words) {
                    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                        // Offsets are in bytes of the text, which works because the lines joined
                        // together give the text back. A word of 15 bytes at offset 9 may have a
                        // break at 9 or 24, but not between them.
                        EXPECT_FALSE(before.size() > at && before.size() < at + word.size())
                            << width << ": " << fmt::format("{}", fmt::join(lines, " / ")) << " cuts " << word;
                    }
                }
            }
        }
    }
}

// Sound markup loses its tags, turns a br into a new line and decodes entities. An unclosed or
// unknown tag makes the whole string appear literally, as does leaving rich off.
TEST(TextBlock, ReadsMarkupOnlyWhenAskedAndOnlyWhenItIsSound) {
    struct Case {
        std::string text;
        bool rich;
        std::string shown;
    };
    for (const auto& [text, rich, shown] : std::vector<Case>{
             {R"(<b>a</b> <font color="#FF0000" size="50">b</font><br>c &amp; d)", true, "a b\nc & d"},
             {"<b>open", true, "<b>open"},
             {"<blink>x</blink>", true, "<blink>x</blink>"},
             {"<b>&</b>", false, "<b>&</b>"},
         }) {
        EXPECT_EQ(lay_out_text(text, {900, 400}, {.rich = rich})->plain_text(), shown);
    }
}

}  // namespace
}  // namespace tefo
