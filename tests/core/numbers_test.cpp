/*
 * Pins down how numbers are cut to whole ones, written as text and read back, with infinite and
 * malformed input included.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tefo {
namespace {

TEST(Numbers, WholeCutsTowardZeroAndNeverOverflows) {
    EXPECT_EQ(whole(116.6), 116);
    EXPECT_EQ(whole(-3.7), -3);
    // Both ends stop at a billion, which fits a 32-bit int.
    EXPECT_EQ(whole(1e300), 1'000'000'000);
    EXPECT_EQ(whole(-INFINITY), -1'000'000'000);
    EXPECT_EQ(whole(NAN), 0);
}

TEST(Numbers, TextIsTheShortestThatReadsBack) {
    const std::vector<std::pair<double, const char*>> cases{
        {3, "3"}, {-1, "-1"}, {1.05, "1.05"}, {-0.0, "0"}, {100000, "100000"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(number_text(value), text);
        // Minus zero is written as 0 and still passes, since the two compare equal.
        EXPECT_EQ(to_number(text), value);
    }
}

TEST(Numbers, AnythingButOneFiniteNumberReadsAsZero) {
    EXPECT_EQ(to_number(" +2.5\n"), 2.5);
    for (const char* text : {"", "abc", "12abc", "1,5", "NaN", "inf", "-Infinity", "1e999"}) {
        EXPECT_EQ(to_number(text), 0) << text;
    }
}

}  // namespace
}  // namespace tefo
