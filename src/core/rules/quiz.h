#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_state.h"

namespace tefo {

/// The questions of the joint training (`qno`), in the order asked.
enum QuizQuestion : int {
    kFirstStepQuestion = 1,
    kSurveyQuestion,
    kWeighingQuestion,
    kAimQuestion,
    kPartnerQuestion,
    kReasonQuestion,
};
inline constexpr int kQuestionCount = kReasonQuestion;

/// How many answers the question takes: 1 or 3.
int picks_wanted(int qno);
/// The file positions of a question's `count` answers, in the order shown. `below(n)` draws from 0 to n - 1.
std::vector<int> answer_order(int qno, int count, const std::function<int(int)>& below);
/// What `quiz_ans` stores for the chosen boxes, which count from 0. A box without an answer adds nothing.
int answer_value(int qno, const std::vector<int>& ans_dt, const std::vector<int>& boxes);

bool answered_right(const QuizAnswers& quiz_ans, int qno);
/// Whether the answer was no to the partner's taking part, after which the last question is not asked.
bool partner_refused(const QuizAnswers& quiz_ans);

/// Which of a question's comments follows its answer.
enum class QuizComment : std::uint8_t { none, first, second };
QuizComment comment_on(const QuizAnswers& quiz_ans, int qno);

/// Takes points off this season's quiz for the wrong answers, and puts the partner in doubt unless that was a yes.
void score_quiz(GameState& state);

}  // namespace tefo
