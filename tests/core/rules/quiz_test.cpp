/*
 * Checks the quiz from the order in which answers are shown to the points that wrong ones cost.
 * answer_order arranges the answers, answer_value turns the chosen places back into a file
 * position or a pick code, and score_quiz and comment_on read the stored values.
 */
#include "core/rules/quiz.h"

#include <gtest/gtest.h>

namespace tefo {
namespace {

TEST(QuizRules, WrongAnswersCostThisSeasonsPoints) {
    struct Case {
        QuizAnswers answers;
        double motivation, management, cultivation;
        int wife_join;
    };
    // The first row is wrong in the fourth and sixth answers and loses nothing. An empty quiz
    // loses one point in each of the three kinds. A fifth answer of 1 sets wife_join to 1; the
    // rows with 2 or no answer set it to 2.
    for (const Case& expected : std::initializer_list<Case>{
             {{3, 12300, 12300, 2, 1, 1}, 0, 0, 0, 1},
             {{2, 12040, 12300, 1, 1, 3}, -1, -1, 0, 1},
             {{3, 345, 10045, 1, 2, 3}, 0, -2, -1, 2},
             {{}, -1, -1, -1, 2},
         }) {
        GameState state;
        state.shuukai = 2;
        state.quiz_ans = expected.answers;
        score_quiz(state);
        EXPECT_EQ(state.root_check2[kQuizScene], expected.motivation);
        EXPECT_EQ(state.management2[kQuizScene], expected.management);
        EXPECT_EQ(state.cultivation2[kQuizScene], expected.cultivation);
        EXPECT_EQ(state.wife_join, expected.wife_join);
        // In season 2 the points go to the second set, so the first has to stay untouched.
        EXPECT_EQ(state.management1, ScenePoints{});
    }
}

TEST(QuizRules, CommentsFollowWrongAnswersAndTheRightReason) {
    using enum QuizComment;
    // The sixth question is commented on when it is right, unlike the second, third and fourth.
    // Wrong first and fifth answers draw no comment.
    const std::vector<std::pair<QuizAnswers, std::array<QuizComment, kQuestionCount>>> cases{
        {{3, 12300, 12300, 1, 1, 3}, {none, none, none, none, none, first}},
        {{1, 12040, 345, 3, 2, 1}, {none, first, first, first, none, none}},
        {{3, 12300, 12300, 2, 1, 2}, {none, none, none, second, none, none}},
    };
    for (const auto& [answers, comments] : cases) {
        int qno = 0;
        for (const QuizComment comment : comments) EXPECT_EQ(comment_on(answers, ++qno), comment);
    }
}

TEST(QuizRules, AnswersAreShuffledButStoredByFilePosition) {
    int draws = 0;
    const auto swap_first_and_last = [&](int count) { return ++draws == 1 ? count - 1 : 0; };
    // The partner question keeps its order and must not draw: a draw here would use up the one
    // that swaps the ends of the survey below.
    EXPECT_EQ(answer_order(kPartnerQuestion, 2, swap_first_and_last), (std::vector{1, 2}));
    const std::vector<int> order = answer_order(kSurveyQuestion, 5, swap_first_and_last);
    EXPECT_EQ(order, (std::vector{5, 2, 3, 4, 1}));
    // Places 0, 2 and 3 hold answers 5, 3 and 4, which are stored as 345.
    EXPECT_EQ(answer_value(kSurveyQuestion, order, {0, 2, 3}), 345);
    EXPECT_EQ(answer_value(kAimQuestion, {3, 1, 2}, {0}), 3);
}

TEST(QuizRules, WithoutAQuizFileNothingIsAnswered) {
    const std::vector<int> order = answer_order(kSurveyQuestion, 0, [](int) { return 0; });
    // The order is empty, so the chosen places lie outside it and count as unanswered.
    EXPECT_EQ(answer_value(kSurveyQuestion, order, {0, 1, 2}), 0);
    EXPECT_EQ(answer_value(kAimQuestion, order, {1}), 0);
}

}  // namespace
}  // namespace tefo
