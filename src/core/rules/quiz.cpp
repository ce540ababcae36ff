/*
 * Runs the joint training's quiz: it shuffles the answers, turns the chosen boxes into a stored
 * value, picks the comment and takes points off at the end. Values are stored by file position, so
 * scoring does not depend on the order shown.
 */
#include "core/rules/quiz.h"

#include <numeric>

#include "core/rules/quiz_codes.h"

namespace tefo {
namespace {

constexpr int kSwapAttempts = 30;
constexpr int kExportCrops = 2;
constexpr int kNo = 2;

int entry(const QuizAnswers& quiz_ans, int qno) {
    return quiz_ans.at(static_cast<std::size_t>(qno - 1));
}

}  // namespace

int picks_wanted(int qno) {
    return qno == kSurveyQuestion || qno == kWeighingQuestion ? 3 : 1;
}

std::vector<int> answer_order(int qno, int count, const std::function<int(int)>& below) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    // The partner question keeps its file order. An empty list must return here too, since
    // below(0) would have no number to draw.
    if (qno == kPartnerQuestion || order.empty()) return order;
    for (int attempt = 0; attempt < kSwapAttempts; ++attempt) {
        const auto a = static_cast<std::size_t>(below(count));
        const auto b = static_cast<std::size_t>(below(count));
        std::swap(order[a], order[b]);
    }
    return order;
}

int answer_value(int qno, const std::vector<int>& ans_dt, const std::vector<int>& boxes) {
    std::vector<int> positions;
    for (const int box : boxes) {
        // With ans_dt {3, 1, 2}, box 0 stands for answer 3. If no box maps to an answer, the
        // stored value is 0.
        if (box < std::ssize(ans_dt)) positions.push_back(ans_dt[static_cast<std::size_t>(box)]);
    }
    if (picks_wanted(qno) > 1) return pick_code(positions);
    return positions.empty() ? 0 : positions.front();
}

bool answered_right(const QuizAnswers& quiz_ans, int qno) {
    return entry(quiz_ans, qno) == entry(kRightAnswers, qno);
}

bool partner_refused(const QuizAnswers& quiz_ans) {
    return entry(quiz_ans, kPartnerQuestion) == kNo;
}

QuizComment comment_on(const QuizAnswers& quiz_ans, int qno) {
    if (qno == kFirstStepQuestion || qno == kPartnerQuestion) return QuizComment::none;
    if (qno == kAimQuestion && entry(quiz_ans, qno) == kExportCrops) return QuizComment::second;
    // The last comment is praise; the others put a wrong answer right.
    return answered_right(quiz_ans, qno) == (qno == kReasonQuestion) ? QuizComment::first : QuizComment::none;
}

void score_quiz(GameState& state) {
    const QuizAnswers& answers = state.quiz_ans;
    if (!answered_right(answers, kFirstStepQuestion)) state.root_check()[kQuizScene] -= 1;
    const int asked_well = right_picks(entry(answers, kSurveyQuestion));
    // Two right picks cost 1 point and one costs 2. The points are subtracted from what is there,
    // so scoring twice would charge twice.
    if (asked_well < 3) state.management()[kQuizScene] -= asked_well == 1 ? 2 : 1;
    if (right_picks(entry(answers, kWeighingQuestion)) < 3) state.cultivation()[kQuizScene] -= 1;
    if (!answered_right(answers, kPartnerQuestion)) state.wife_join = 2;
}

}  // namespace tefo
