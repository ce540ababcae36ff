/*
 * Picks one ending from the quiz answers, the route and the player's choices, and fetches its
 * text. Six right answers lead to a judgement of crops and timing whatever the route. Otherwise
 * three routes have an ending of their own, and what remains goes by the questions missed, the
 * earlier test winning.
 */
#include "core/rules/advice.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/numbers.h"
#include "core/rules/quiz_codes.h"
#include "platform/log.h"

namespace tefo {
namespace {

using enum Advice;

Advice after_right_answers(const GameState& game) {
    const auto best_cu =
        std::ranges::count_if(game.shop_vegetable, [](int vegeNo) { return vegeNo >= kPotato && vegeNo <= kTomato; });
    log::trace(fmt::format("shop_vegetable = {}", fmt::join(game.shop_vegetable, ",")));
    log::trace(fmt::format("best_cu = {}", best_cu));

    // Two crops in the range are enough only if the crop selection value also rounds to 5 or more.
    const bool chose_poorly = best_cu <= 1 || whole(game.root_check1[kCropSelectionScene]) <= 4;
    const bool came_late = game.shuukai != 2 && game.route_type == kCourseRoute && game.route_type1 > 1;
    if (chose_poorly || came_late) return needs_practice;
    return game.forum_click == 0 ? no_partners_met : all_well;
}

}  // namespace

Advice choose_advice(const GameState& game) {
    if (all_six_right(game.quiz_ans)) return after_right_answers(game);
    if (game.route_type == kProjectRoute) return project_route;
    if (game.route_type == kCompanyRoute) return company_route;
    if (game.route_type == kNoHelpRoute) return no_help_route;

    // Questions count from 1, the arrays from 0.
    const auto missed = [&](int question) { return game.quiz_ans.at(question - 1) != kRightAnswers.at(question - 1); };
    if (missed(1)) return no_survey;
    if (game.wife_join != 1 && missed(5)) return partner_left_out;
    // Question 5 can be missed here only when wife_join is 1, as the line above has taken the
    // other cases.
    if (missed(5) || missed(6)) return partner_for_wrong_reason;
    return game.forum_click == 0 ? no_partners_met : wrong_questions;
}

std::string advice_text(const GameState& game, const GameData& data, bool with_closing_passage) {
    // The enumerator's value makes the key: no_survey is 4, so its text is `ending4`.
    const std::string& advice = data.text("ending" + std::to_string(static_cast<int>(choose_advice(game))));
    if (!with_closing_passage) return advice;
    return advice + "\n" + data.text(game.route_type == kCourseRoute ? "ending_e1" : "ending_e2") +
           data.text("ending_e3");
}

}  // namespace tefo
