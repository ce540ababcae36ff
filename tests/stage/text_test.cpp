/*
 * Checks how text is broken into lines: names that would become too small on one line, and a last
 * word that would stand alone. Results of `name_in_lines` are compared as strings and then laid
 * out to prove their size; the `Text` node is compared with a layout made by hand.
 */
#include "stage/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stage/stage.h"

namespace tefo {
namespace {

TEST(NameInLines, BreaksOnlyANameThatWouldShrinkPastReading) {
    // The name plates of the save slots and of the ranking.
    constexpr TextStyle kStyle{.align = Align::left, .min_size = 16};
    struct Case {
        const char* name;
        Size box;
        const char* written;
    };
    // A name that stays large enough keeps its one line, even with a space in it. Otherwise a
    // space is preferred to a cut inside a word, and of two spaces the one nearer the middle: 7
    // and 8 letters rather than 11 and 4. Without a space the halves are counted in characters,
    // not bytes, and an odd letter goes to the second line. A single letter and a name already
    // broken come back unchanged.
    const std::vector<Case> cases = {
        {"Ada", {284, 88}, "Ada"},
        {"", {284, 88}, ""},
        {"W", {20, 88}, "W"},
        {"Nyambura", {284, 88}, "Nyambura"},
        {"Ada Njeri", {284, 88}, "Ada Njeri"},
        {"WWWWWWWWWWWWWWWW", {284, 88}, "WWWWWWWW\nWWWWWWWW"},
        {"WWWWWWWWWWWWWWWW", {316, 112}, "WWWWWWWW\nWWWWWWWW"},
        {"WWWWWWWWWWWWWWW", {316, 112}, "WWWWWWW\nWWWWWWWW"},
        {"WWWW WWWWWWWWWWW", {284, 88}, "WWWW\nWWWWWWWWWWW"},
        {"WWWWWWW WWW WWWW", {284, 88}, "WWWWWWW\nWWW WWWW"},
        {"ÀÉÎÕÜÀÉÎÕÜÀÉÎÕÜÀ", {284, 88}, "ÀÉÎÕÜÀÉÎ\nÕÜÀÉÎÕÜÀ"},
        {"たなか", {284, 88}, "たなか"},
        {"あいうえおかきくけこさしすせそた", {284, 88}, "あいうえおかきく\nけこさしすせそた"},
        {"あいうえおかきくけこさしすせそた", {316, 112}, "あいうえおかきく\nけこさしすせそた"},
        {"WWWWWWWW\nWWWWWWWW", {284, 88}, "WWWWWWWW\nWWWWWWWW"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(name_in_lines(c.name, c.box, kStyle), c.written) << c.name;
    }
}

TEST(NameInLines, TheWidestNameStaysReadableAndFits) {
    constexpr TextStyle kStyle{.align = Align::left, .min_size = 16};
    for (const Size box : {Size{284, 88}, Size{316, 112}}) {
        for (const char* name : {"WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM", "あいうえおかきくけこさしすせそた"}) {
            const auto block = lay_out_text(name_in_lines(name, box, kStyle), box, kStyle);
            EXPECT_TRUE(block->fits()) << name << ' ' << box.w;
            // Two lines of eight letters allow about twice the size of one line of sixteen. `fits`
            // is needed as well, since a large size alone could overflow the box.
            EXPECT_GE(block->size(), 30) << name << ' ' << box.w << ": one line of it would be about 16 px";
        }
    }
}

TEST(Text, TiesAWordLeftAloneOnTheLastLineToTheOneBefore) {
    const std::string words = "Ask the traders when prices rise and fall";
    const std::string tied = "Ask the traders when prices rise and\u00A0fall";
    const TextStyle style{.size = 40};
    const auto lines = [&](const std::string& text, double width) {
        const auto block = lay_out_text(text, {width, 400}, style);
        // Dividing by the size actually used keeps the count right if the layout shrinks the text.
        return std::lround(block->extent().h / (block->size() * style.line_height));
    };
    // The narrowest box whose first line holds all but the last word.
    double width = 200;
    while (lines(words.substr(0, words.rfind(' ')), width) > 1) width += 4;
    // Guards the premise: were the last word not pushed to a second line here, the comparison
    // below would show nothing about the tie.
    ASSERT_EQ(lines(words, width), 2) << "the last word is alone";

    Stage stage;
    const Size box{width, 400};
    const Text& text = stage.top().place<Text>("", {}, box, words, style);
    // The no-break space takes "and" down to the last line with "fall", which changes the extent.
    // `lay_out_text` does not tie by itself; the node does.
    EXPECT_EQ(text.block().extent(), lay_out_text(tied, box, style)->extent());
    EXPECT_EQ(text.block().plain_text(), words) << "the tie is only in the layout";
    EXPECT_EQ(text.block().size(), 40);

    // Lines broken by hand stay as they were written.
    const std::string by_hand = "Ask the traders when prices rise and\nfall";
    const Text& broken = stage.top().place<Text>("", {}, box, by_hand, style);
    EXPECT_EQ(broken.block().extent(), lay_out_text(by_hand, box, style)->extent());
}

}  // namespace
}  // namespace tefo
