#include "core/rules/survey.h"

#include <algorithm>

#include "core/rules/quiz_codes.h"

namespace tefo {
namespace {

// Question 2 asked what to ask the traders, and question 4 which crops to aim for.
constexpr std::size_t kTopics = 1;
constexpr std::size_t kAim = 3;
constexpr int kAimLocal = 1;
constexpr int kAimExport = 2;
/// The answer to question 2 that brings up each of the six lines.
constexpr std::array kTopicOfLine{3, 3, 1, 1, 2, 2};

}  // namespace

bool is_sold_abroad(int vegeNo) {
    return vegeNo == kPassionFruit || vegeNo == kFrenchBean || vegeNo == kCoffee;
}

int market_price_level(double price) {
    return price <= 3 ? 1 : price >= 7 ? 3 : 2;
}

std::vector<StallLine> stall_talk(const GameData& data, const QuizAnswers& quiz_ans, int vegeNo) {
    const int aim = quiz_ans[kAim];
    if (aim != kAimLocal && !(aim == kAimExport && is_sold_abroad(vegeNo))) {
        return {{2, data.text(aim == kAimExport ? "line_no_exports" : "line_no_guarunteed")}};
    }
    std::vector<StallLine> lines;
    for (int line = 0; line < std::ssize(kTopicOfLine); ++line) {
        if (was_picked(quiz_ans[kTopics], kTopicOfLine.at(line)))
            lines.push_back({line + 1, data.crop(vegeNo).line.at(line)});
    }
    return lines;
}

SurveyPoints survey_points(const GameState& game) {
    const auto best_stalls =
        std::ranges::count_if(game.shop_vegetable, [](int vegeNo) { return vegeNo == kPotato || vegeNo == kCabbage; });
    const double motivation = game.quiz_ans[kAim] == kAimLocal
                                  ? right_picks(game.quiz_ans[kTopics]) + 0.5 * static_cast<double>(best_stalls)
                                  : 0;
    return {motivation, 2 + motivation / 2};
}

SurveyOutcome survey_outcome(const QuizAnswers& quiz_ans) {
    if (quiz_ans[kAim] != kAimLocal) return SurveyOutcome::wrong_aim;
    return right_picks(quiz_ans[kTopics]) >= 2 ? SurveyOutcome::learned_much : SurveyOutcome::asked_too_little;
}

}  // namespace tefo
