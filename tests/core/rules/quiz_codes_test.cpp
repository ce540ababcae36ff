/*
 * Checks how a set of picks is stored as one number and read back, and when a quiz counts as fully
 * right.
 */
#include "core/rules/quiz_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tefo {
namespace {

TEST(QuizCodes, ACodeGivesBackItsPicksWhateverTheirOrder) {
    struct Case {
        std::vector<int> picks;
        int code, right;
    };
    // Pick p puts the digit p in the p-th of five places, so {5, 2, 1} gives 10000 + 2000 + 5 =
    // 12005 in any order. Positions 1 to 3 are the right ones, which makes two right there.
    const std::vector<Case> cases{
        {{3, 1, 2}, 12300, 3}, {{5, 2, 1}, 12005, 2}, {{3, 4, 5}, 345, 1}, {{1, 4, 5}, 10045, 1}, {{}, 0, 0}};
    for (const auto& [picks, code, right] : cases) {
        EXPECT_EQ(pick_code(picks), code);
        EXPECT_EQ(right_picks(code), right) << code;
        for (int position = 1; position <= 5; ++position) {
            EXPECT_EQ(was_picked(code, position), std::ranges::count(picks, position) == 1) << code << ' ' << position;
        }
    }
}

TEST(QuizCodes, OneMissingAnswerFailsTheAllRightTest) {
    const QuizAnswers right{3, 12300, 12300, 1, 1, 3};
    EXPECT_TRUE(all_six_right(right));
    for (std::size_t question = 0; question < right.size(); ++question) {
        QuizAnswers answers = right;
        answers[question] = 0;
        EXPECT_FALSE(all_six_right(answers)) << question;
    }
}

}  // namespace
}  // namespace tefo
