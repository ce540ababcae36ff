#include "platform/text_block.h"

#include <gtest/gtest.h>

namespace tefo {
namespace {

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

TEST(TextBlock, NeverBeginsAJapaneseLineWithAFullStop) {
    // Four characters fit on a line, so the fourth goes down with the stop.
    const auto block = lay_out_text("市場調査。", {165, 400}, {.size = 40});
    EXPECT_NEAR(block->extent().w, 120, 2);
}

TEST(TextBlock, WrapsJapaneseBetweenPhrasesWhereThereIsRoom) {
    // Eight characters would fit on a line, which is in the middle of the second word.
    const auto roomy = lay_out_text("市場でジャガイモをお店に売る", {325, 400}, {.size = 40});
    EXPECT_NEAR(roomy->extent().w, 6 * 40, 2);
    EXPECT_FALSE(roomy->splits_phrases());
    EXPECT_TRUE(lay_out_text("市場でジャガイモをお店に売る", {290, 104}, {.size = 40, .min_size = 40})->fits());
}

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
