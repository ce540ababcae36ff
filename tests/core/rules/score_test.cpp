/*
 * Checks how money and motivation add up to a score, and the least total of each band.
 */
#include "core/rules/score.h"

#include <gtest/gtest.h>

#include <limits>

namespace tefo {
namespace {

TEST(Score, CountsMoneyAboveZeroAndWholeMotivationUpTo48) {
    // Motivation gives 500 points for each whole unit, so 47.9 counts as 47 and gives 23'500.
    for (const auto& [money, motivation, total] :
         {std::tuple{-35, 47.9, 23'500}, {725, 0.4, 7250}, {0, 48, 24'000}, {10, 55, 24'100}}) {
        EXPECT_EQ(final_score(money, motivation).total(), total);
    }
    EXPECT_GT(final_score(std::numeric_limits<int>::max(), 48).total(), 30'000);
}

TEST(Score, BandsBeginAtTheirLeastTotal) {
    for (const auto& [total, band] :
         {std::pair{30'000, 1}, {29'990, 2}, {24'000, 3}, {15'000, 4}, {7000, 5}, {6990, 6}, {0, 6}}) {
        EXPECT_EQ(score_band(total), band) << total;
    }
}

}  // namespace
}  // namespace tefo
