/*
 * Checks which advice a finished game earns and how the closing text is put together from it. A
 * state with nothing wrong is built first, and the table rows then change a fresh copy in one or
 * two places, so the expected advice shows which fault takes precedence.
 */
#include "core/rules/advice.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/rules/quiz_codes.h"

namespace tefo {
namespace {

GameState flawless() {
    GameState game;
    game.shuukai = 2;
    // The answers decide whether the route matters: with these, route 3 still gives all_well,
    // while empty answers on the same route give company_route.
    game.quiz_ans = kRightAnswers;
    game.shop_vegetable = {kPotato, kTomato, kKale, kCoffee};
    game.root_check1[kCropSelectionScene] = 5;
    game.forum_click = 1;
    return game;
}

TEST(Advice, NamesTheFirstThingThatWentWrong) {
    using enum Advice;
    using G = GameState;
    // Rows that spoil two things test precedence: a wrong first answer outranks a wrong fifth one,
    // and forum_click 0 outranks a wrong fourth answer.
    const std::vector<std::pair<std::function<void(G&)>, Advice>> cases{
        {[](G& g) { g.route_type = 3; }, all_well},
        {[](G& g) { g.forum_click = 0; }, no_partners_met},
        {[](G& g) { g.shop_vegetable[1] = kFrenchBean; }, needs_practice},
        {[](G& g) { g.root_check1[kCropSelectionScene] = 4.5; }, needs_practice},
        {[](G& g) { g.shuukai = 3, g.route_type1 = 2; }, needs_practice},
        {[](G& g) { g.quiz_ans = {}, g.route_type = 2; }, project_route},
        {[](G& g) { g.quiz_ans = {}, g.route_type = 3; }, company_route},
        {[](G& g) { g.quiz_ans = {}, g.route_type = 4; }, no_help_route},
        {[](G& g) { g.quiz_ans[0] = 1, g.quiz_ans[4] = 2; }, no_survey},
        {[](G& g) { g.quiz_ans[4] = 2, g.wife_join = 0; }, partner_left_out},
        {[](G& g) { g.quiz_ans[4] = 2; }, partner_for_wrong_reason},
        {[](G& g) { g.quiz_ans[5] = 1; }, partner_for_wrong_reason},
        {[](G& g) { g.quiz_ans[3] = 2, g.forum_click = 0; }, no_partners_met},
        {[](G& g) { g.quiz_ans[1] = 12040; }, wrong_questions}};
    int row = 0;
    for (const auto& [change, advice] : cases) {
        GameState game = flawless();
        change(game);
        EXPECT_EQ(choose_advice(game), advice) << "row " << row++;
    }
}

TEST(Advice, TheClosingPassageFollowsTheRoute) {
    GameData data;
    data.local.texts = {{"ending1", "Good."}, {"ending_e1", "One."}, {"ending_e2", "Other."}, {"ending_e3", "End."}};
    GameState game = flawless();
    EXPECT_EQ(advice_text(game, data, false), "Good.");
    // The closing passage starts on a new line, but ending_e3 follows ending_e1 or ending_e2 with
    // no break between them.
    EXPECT_EQ(advice_text(game, data, true), "Good.\nOne.End.");
    game.route_type = 4;
    EXPECT_EQ(advice_text(game, data, true), "Good.\nOther.End.");
}

}  // namespace
}  // namespace tefo
