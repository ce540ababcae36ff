/*
 * Works out what the market survey yields from the quiz answers: the talk at the stalls, the
 * points, the reports at home and the graphs for comparing crops. Question 4 sets the aim and
 * decides first whether there is anything to learn; the picks of question 2 then decide how much.
 * Question 3 matters only afterwards, in is_weighed. Nothing here changes the game state, so
 * callers book the points themselves.
 */
#include "core/rules/survey.h"

#include <algorithm>
#include <cmath>

#include "core/rules/quiz_codes.h"

namespace tefo {
namespace {

// Question 2 asked what to ask the traders, question 3 what to weigh, and question 4 which crops to aim for.
constexpr std::size_t kTopics = 1;
constexpr std::size_t kWeighed = 2;
constexpr std::size_t kAim = 3;
// These are answer positions in question 4. Position 1 is also its entry in kRightAnswers, so the
// local aim is the right one.
constexpr int kAimLocal = 1;
constexpr int kAimExport = 2;
constexpr int kAimLastYears = 3;
/// The answer to question 2 that brings up each of the six lines.
constexpr std::array kTopicOfLine{3, 3, 1, 1, 2, 2};

}  // namespace

bool is_sold_abroad(int vegeNo) {
    return vegeNo == kPassionFruit || vegeNo == kFrenchBean || vegeNo == kCoffee;
}

int market_price_level(double price) {
    // Both limits belong to the outer levels: 3 is low, 7 is high, and 3.5 is middle.
    return price <= 3 ? 1 : price >= 7 ? 3 : 2;
}

std::vector<StallLine> stall_talk(const GameData& data, const QuizAnswers& quiz_ans, int vegeNo) {
    const int aim = quiz_ans[kAim];
    const bool has_much_to_tell = aim == kAimLocal || (aim == kAimExport && is_sold_abroad(vegeNo));
    if (!has_much_to_tell) {
        // The number 2 makes this an answer, with no question before it. The second text also
        // serves an unanswered question 4.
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
    // Three right topics and two stalls with potato or cabbage give 3 + 1 = 4 motivation and 2 + 2
    // = 4 management. Any other aim gives 0 and 2.
    const double motivation = game.quiz_ans[kAim] == kAimLocal
                                  ? right_picks(game.quiz_ans[kTopics]) + 0.5 * static_cast<double>(best_stalls)
                                  : 0;
    return {motivation, 2 + motivation / 2};
}

SurveyOutcome survey_outcome(const QuizAnswers& quiz_ans) {
    if (quiz_ans[kAim] != kAimLocal) return SurveyOutcome::wrong_aim;
    return right_picks(quiz_ans[kTopics]) >= 2 ? SurveyOutcome::learned_much : SurveyOutcome::asked_too_little;
}

std::string survey_report(const GameState& game, const GameData& data, int vegeNo) {
    const auto& chousa = data.crop(vegeNo).chousa;
    const int topics = game.quiz_ans[kTopics];
    if (game.quiz_ans[kAim] == kAimLastYears) return data.text("chousa_no_guarunteed");
    // Coffee needs its own case before the export test, since its report does not depend on the
    // export partner.
    if (vegeNo == kCoffee) return chousa[0];
    if (is_sold_abroad(vegeNo)) return chousa.at(game.business_meeting[kExportPartner] == 1 ? 0 : 1);
    if (game.quiz_ans[kAim] == kAimExport) return data.text("chousa_no_exports");
    if (right_picks(topics) >= 2) return chousa[0];
    // At most one right topic is left here, so the order of the tests does not matter. Code 2000
    // gives entry 2; entry 1 serves topic 1 and no right topic alike.
    return chousa.at(was_picked(topics, 3) ? 3 : was_picked(topics, 2) ? 2 : 1);
}

bool is_weighed(const QuizAnswers& quiz_ans, Category category) {
    // Price hangs on question 2, so it is settled before the fallback for an empty question 3.
    if (category == Category::price) return was_picked(quiz_ans[kTopics], 1);
    // Only an edited save has no answer at all, and it must leave something to compare.
    if (right_picks(quiz_ans[kWeighed]) == 0) return category == Category::retailers;
    return was_picked(quiz_ans[kWeighed], category == Category::cost ? 1 : category == Category::difficulty ? 2 : 3);
}

std::array<GraphBar, 4> graph_bars(const GameState& game, const GameData& data, Category category) {
    const auto value = [&](std::size_t row) {
        const auto& crop = data.crop(game.shop_vegetable.at(row));
        return category == Category::difficulty ? crop.difficulty
               : category == Category::cost     ? crop.parcost
                                                : crop.price;
    };
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    std::ranges::stable_sort(order, {}, value);
    std::array<GraphBar, 4> bars;
    int place = 0;
    // order lists rows by rising value, while bars stays indexed by row. Prices 6, 2.3, 6, 1 give
    // the order 3, 1, 0, 2, so row 1 gets place 1 and 3 blocks, and the equal rows 0 and 2 get
    // places 2 and 3.
    for (const std::size_t row : order)
        bars.at(row) = {place++, static_cast<int>(std::clamp(std::ceil(value(row)), 0.0, 10.0))};
    return bars;
}

}  // namespace tefo
