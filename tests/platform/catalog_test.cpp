/*
 * Checks how numbers are written in each of the four languages, that the text reads back to a
 * plain number, and that the font can show the marks.
 */
#include "platform/catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/text_block.h"

namespace tefo {
namespace {

TEST(ShownNumbers, EachLanguageWritesItsOwnMarks) {
    struct Case {
        double value;
        const char *en, *fr, *ja, *es;
    };
    // The French thousands mark is U+202F, a narrow no-break space; Spanish swaps the English
    // point and comma. The rows include a negative zero, which must lose its sign, and values on
    // both sides of the first thousands mark.
    const std::vector<Case> cases = {
        {0, "0", "0", "0", "0"},
        {-0.0, "0", "0", "0", "0"},
        {3, "3", "3", "3", "3"},
        {0.6, "0.6", "0,6", "0.6", "0,6"},
        {1.37, "1.37", "1,37", "1.37", "1,37"},
        {-12.5, "-12.5", "-12,5", "-12.5", "-12,5"},
        {999, "999", "999", "999", "999"},
        {1234, "1,234", "1\u202F234", "1,234", "1.234"},
        {9999.5, "9,999.5", "9\u202F999,5", "9,999.5", "9.999,5"},
        {23450, "23,450", "23\u202F450", "23,450", "23.450"},
        {-23450, "-23,450", "-23\u202F450", "-23,450", "-23.450"},
        {123456, "123,456", "123\u202F456", "123,456", "123.456"},
        {1234567.25, "1,234,567.25", "1\u202F234\u202F567,25", "1,234,567.25", "1.234.567,25"},
        {1e9, "1,000,000,000", "1\u202F000\u202F000\u202F000", "1,000,000,000", "1.000.000.000"},
    };
    for (const Case& c : cases) {
        // The plain form is the English text without its grouping commas, so 1,234,567.25 becomes
        // 1234567.25, and every language must read back to it.
        std::string plain = c.en;
        std::erase(plain, ',');
        for (const auto& [locale, text] : {std::pair{"en", c.en}, {"fr", c.fr}, {"ja", c.ja}, {"es", c.es}}) {
            EXPECT_EQ(number_for(locale, c.value), text) << locale << ' ' << c.value;
            EXPECT_EQ(plain_number(locale, text), plain) << locale << ' ' << c.value << ": it reads back";
        }
    }
}

TEST(ShownNumbers, NeverShowAnExponentOrSomethingThatIsNoNumber) {
    // A value this large is written out in full with two decimals, unlike the 1e9 above, which has
    // none.
    EXPECT_EQ(number_for("fr", 1e20), "100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000,00");
    EXPECT_EQ(number_for("en", 1e-7), "0.00");
    EXPECT_EQ(number_for("es", NAN), "0");
    EXPECT_EQ(number_for("en", INFINITY), "0");
}

TEST(ShownNumbers, FollowTheLanguageAndTheFontHasTheirMarks) {
    // Takes no locale but follows the chosen catalog, so it holds only while nothing earlier in
    // the process has chosen another.
    EXPECT_EQ(shown_number(0.5), "0.5") << "English until another catalog is chosen";
    for (const char* locale : {"en", "fr", "ja", "es"}) {
        // This value needs a minus, two thousands marks and a decimal mark, so one layout tries
        // them all.
        EXPECT_TRUE(lay_out_text(number_for(locale, -1234567.5), {600, 100}, {.size = 40})->fits()) << locale;
    }
}

}  // namespace
}  // namespace tefo
