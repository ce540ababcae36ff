/*
 * Plays the choice of a route at p0_5 through Playtest, which taps buttons by path, lets time pass
 * and gives access to the game state and the scene reached. second_season supplies the save values
 * for the tests that start with a season already played. The cases run from the messages read
 * before the choice, through picking, repicking and the lit card, to the scene that follows and
 * the points booked on the way.
 */
#include <fmt/format.h>

#include "support/playtest.h"
#include "ui/buttons.h"

namespace tefo {
namespace {

using testing::ElementsAre;

// The route goes in under both names, and use_vegetable starts with the pair 2,3 that a pick is
// expected to carry over.
SaveValues second_season(int route_type1, const std::string& quiz_ans = "0,0,0,0,0,0") {
    return {{"shuukai", "2"},
            {"route_type", std::to_string(route_type1)},
            {"route_type1", std::to_string(route_type1)},
            {"use_vegetable", "2,3,5,8"},
            {"cost_vegetable", "40,12"},
            {"quality_vegetable", "3,5"},
            {"quiz_ans", quiz_ans}};
}

TEST(RouteSelection, AllThreeMessagesMustBeRead) {
    Playtest play{SceneLabel::p0_5};
    // Message 2 is opened twice, so before the last round three readings have covered just two
    // different messages and the button must still be absent. A plain count of readings would fail
    // there.
    for (const int message : {2, 2, 1, 3}) {
        EXPECT_FALSE(play.offers("main.next_btn2"));
        play.tap(fmt::format("main.mob_sel_{}", message));
        play.tap("main.mob_batsu_btn");
    }
    EXPECT_TRUE(play.offers("main.next_btn2"));
}

TEST(RouteSelection, AChangeOfMindLeavesNoTrace) {
    const auto state_after = [](const std::vector<int>& picks) {
        Playtest play{SceneLabel::p0_5, second_season(4)};
        for (const int route : picks) play.tap(fmt::format("main.btn042_{}", route));
        return play.game();
    };
    // Each list ends with the route under comparison, so picks 3, 4, 2, 1 must leave the same
    // state as a lone 1. For route 2 the same card is also tapped twice running.
    for (const int route : {1, 2, 3, 4}) EXPECT_EQ(state_after({3, 4, 2, route}), state_after({route})) << route;

    const GameState seed_company = state_after({3});
    // Last season's pair, potato and cabbage (2,3 in the save), moves to the third and fourth
    // places.
    EXPECT_THAT(seed_company.use_vegetable, ElementsAre(kBulbOnion, kTomato, kPotato, kCabbage));
    EXPECT_THAT(seed_company.seed_shop, ElementsAre(0, 1, 0, 0, 0, 0));
    EXPECT_THAT(seed_company.quality_vegetable, ElementsAre(4, 2));
    EXPECT_THAT(seed_company.cost_vegetable, ElementsAre(0, 0));
    EXPECT_EQ(seed_company.root_check2[kRouteStartScene], 4.5);
}

/// The colour of a route card's plate, which tells whether it is lit.
Color plate_of(Playtest& play, int route) {
    // The reference casts throw std::bad_cast if the card is no longer a Pressable whose face
    // begins with a Box, so a changed build of the card stops the test instead of giving a wrong
    // colour.
    const Node* card = play.stage().target_at(play.await(fmt::format("main.btn042_{}", route)).at);
    return dynamic_cast<const Box&>(*dynamic_cast<const Pressable&>(*card).face.children().front()).style.fill;
}

TEST(RouteSelection, TheHurryHintLeavesTheChosenCardLit) {
    // After route 4 the hint lights card 1, then card 4. The click comes before it, during card 1 and during card 4.
    for (const Duration delay : {0_ms, 500_ms, 850_ms}) {
        Playtest play{SceneLabel::p0_5, second_season(4)};
        // Card 2 is the unlit sample, since the hint lights cards 1 and 4.
        const Color unlit = plate_of(play, 2);
        play.wait(delay);
        play.tap("main.btn042_4");
        play.wait(3000_ms);
        for (const int route : {1, 2, 3, 4}) EXPECT_EQ(plate_of(play, route) != unlit, route == 4) << route;
    }
}

TEST(RouteSelection, LeavesAfterOkWithoutAnotherClick) {
    for (const char* language : kLanguageWords) {
        for (const int route : {1, 2, 3, 4}) {
            SCOPED_TRACE(fmt::format("{}: route {}", language, route));
            Playtest play{SceneLabel::p0_5, second_season(4), {.language = language}};
            play.tap(fmt::format("main.btn042_{}", route));
            play.tap("main.ok_btn");
            play.watch(1000_ms);
            EXPECT_NE(play.text("main.fukim"), "");
            if (route != 4) play.watch(4500_ms);
            // The two waits bracket the change of scene: for route 4 it falls between 2290 and
            // 2300 ms after the OK, for the other routes 4500 ms later.
            play.wait(1290_ms);
            EXPECT_EQ(play.scene(), SceneLabel::p0_5);
            play.wait(10_ms);
            EXPECT_EQ(play.scene(), route == 4 ? SceneLabel::p1_17_0 : SceneLabel::p0_7);
        }
    }
}

TEST(RouteSelection, SavingAfterAPickKeepsLastSeasonsCrops) {
    Playtest play{SceneLabel::p0_5, second_season(4)};
    play.tap("main.btn042_3");
    play.tap("end_btn");
    ASSERT_TRUE(play.off().continue_game(1));
    play.tap("main.btn042_1");
    // The pick saved before the reload had put bulb onion and tomato first. They must not become
    // last season's pair, so route 1 still finds potato and cabbage and has them in both halves.
    EXPECT_THAT(play.game().use_vegetable, ElementsAre(kPotato, kCabbage, kPotato, kCabbage));
}

TEST(RouteSelection, TheSecondSeasonSkipsWhatIsKnown) {
    struct Case {
        int first;
        int second;
        bool by_meeting;
        const char* quiz_ans;
        SceneLabel next;
        /// The motivation points of the opening accounts, the quiz and the crop selection.
        std::array<double, 3> points;
    };
    // The two differ in the third number. After route 1 twice without the meeting, that decides
    // between p1_10_1 and p1_10_0.
    constexpr const char* kFlawless = "3,12300,12300,1,1,3";
    constexpr const char* kFlawed = "3,12300,12040,1,1,3";
    using enum SceneLabel;
    // Rows with equal routes skip ahead, each to a scene of its own; rows where the route changes
    // go on to p0_7 without points.
    const std::vector<Case> cases{
        {1, 1, true, kFlawless, p1_9_1, {2, 0, 0}},  {1, 1, false, kFlawless, p1_10_1, {2, 2, 0}},
        {1, 1, false, kFlawed, p1_10_0, {2, 2, 0}},  {2, 2, false, kFlawed, p1_6_0n, {0, 0, 5}},
        {3, 3, false, kFlawed, p1_17_0c, {0, 0, 0}}, {4, 4, false, kFlawed, p1_17_0, {0, 0, 0}},
        {2, 3, false, kFlawed, p0_7, {0, 0, 0}},     {0, 2, false, kFlawed, p0_7, {0, 0, 0}},
    };
    for (const char* language : kLanguageWords) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}: route {}, then {}", language, c.first, c.second));
            Playtest play{p0_5, second_season(c.first, c.quiz_ans), {.language = language}};
            play_opening(play, {.routes = {c.second, c.second}, .second_season_by_meeting = c.by_meeting});
            const ScenePoints& points = play.game().root_check2;
            EXPECT_EQ(play.scene(), c.next);
            // The outer parentheses keep the commas between the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((std::array{points[kOpeningAccountsScene], points[kQuizScene], points[kCropSelectionScene]}),
                      c.points);
        }
    }
}

}  // namespace
}  // namespace tefo
