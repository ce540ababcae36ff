/*
 * Plays whole games by plan and checks where they end: ranked at the credits, in the expected
 * score band, or ruined in a given scene. PlayedGame plays scene by scene and keeps both the list
 * of scenes and the finished game, which the tests then question. Since weather and luck hang on
 * the seed, PlayedGame and the ruin test each try seeds in turn until a game fits.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/rules/score.h"
#include "support/playtest.h"

namespace tefo {
namespace {

/// The scenes of a game from a first start, in order. Seeds are tried until no drought or flood cuts it short.
struct PlayedGame {
    // Only a game that is over in p1_16_1 is played again with the next seed. One that ends early
    // anywhere else is kept, so that the test's own check for the credits fails.
    explicit PlayedGame(const Plan& plan, bool phone = false) {
        for (std::uint64_t seed = 1; scenes.empty() || (play->game_over() && scenes.back() == SceneLabel::p1_16_1);
             ++seed) {
            play.emplace(Start{.language = "", .phone = phone, .seed = seed});
            // Each scene is noted before it is played, so the last entry is the one in which the
            // game ended. The credits are played too before the loop stops.
            for (scenes.clear(); !play->game_over() && (scenes.empty() || scenes.back() != SceneLabel::credit);) {
                scenes.push_back(play->scene());
                play_scene(*play, plan);
            }
        }
    }

    /// The scene that followed the first visit to another.
    SceneLabel after(SceneLabel label) const {
        // Throws when the label was never visited or was the last scene, as the index then falls
        // outside the list.
        return scenes.at(std::ranges::find(scenes, label) - scenes.begin() + 1);
    }
    int score() const { return play->off().core.ranking.entries().at(0).score; }

    // Made anew for each seed, so it ends up holding the game that was kept.
    std::optional<Playtest> play;
    std::vector<SceneLabel> scenes;
};

TEST(WholeGame, EveryPairOfRoutesEndsRankedAndTogetherTheyReachEveryScene) {
    std::set<SceneLabel> reached;
    int number = 0;
    for (const Road& road : every_road()) {
        // The extra number / 4 shifts the languages after every four roads: farmer type 1 plays in
        // language 0 on road 0 and in language 1 on road 4.
        const Plan plan{.language = kLanguageWords.at((number + number / 4) % 4),
                        .farmers_type = number % 4 + 1,
                        .routes = road.routes,
                        .second_season_by_meeting = road.by_meeting};
        SCOPED_TRACE(fmt::format("routes {} in {}", fmt::join(road.routes, " and "), plan.language));
        // The count goes up here, after the plan has used it; roads 1, 4, 7 and so on are played
        // on a phone.
        const PlayedGame game{plan, number++ % 3 == 1};
        ASSERT_EQ(game.scenes.back(), SceneLabel::credit);
        const GameState& state = game.play->game();
        EXPECT_EQ(state.shuukai, 4);
        EXPECT_EQ(std::pair(state.route_type1, state.route_type), std::pair(road.routes[0], road.routes[1]));
        EXPECT_EQ(game.play->off().core.ranking.entries().size(), 1U);
        reached.insert(game.scenes.begin(), game.scenes.end());
    }
    // A new scene label therefore needs a road that leads to it.
    EXPECT_EQ(reached.size(), kSceneLabelCount);
}

class ByFarmerType : public testing::TestWithParam<int> {
protected:
    static Plan plan() { return {.language = kLanguageWords.at(GetParam() - 1), .farmers_type = GetParam()}; }
};

// Bands count downwards from 1, the best, so a poor game has a high number.
TEST_P(ByFarmerType, CarefulPlayOnRouteOneEndsInTheTopBandAndTheOldWaysInTheBottomTwo) {
    EXPECT_EQ(score_band(PlayedGame{plan()}.score()), 1);
    Plan old_ways = plan();
    old_ways.routes = {4, 4};
    EXPECT_GE(score_band(PlayedGame{old_ways}.score()), 5);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, ByFarmerType, testing::Range(1, 5));

TEST(WholeGame, AWrongFirstAnswerSkipsTheSurveyAndCowpeaSkipsThePlanting) {
    const PlayedGame false_start{{.language = "sp", .farmers_type = 3, .wrong_first_answer = true}};
    EXPECT_EQ(false_start.after(SceneLabel::p1_10_0), SceneLabel::p1_17_0);
    EXPECT_EQ(false_start.scenes.back(), SceneLabel::credit);

    const PlayedGame cowpea{{.language = "jp", .farmers_type = 4, .cowpea_first = true}, true};
    EXPECT_EQ(cowpea.after(SceneLabel::p1_6_1), SceneLabel::p1_16_0);
    EXPECT_EQ(cowpea.scenes.back(), SceneLabel::credit);
}

struct Ruin {
    Plan plan;
    SceneLabel at;
};

class GameOver : public testing::TestWithParam<Ruin> {};

// Tries up to 299 seeds for a game that is over in the scene wanted, then checks that the end
// button is the one target left and that the ruined game can still be continued there without
// negative money.
TEST_P(GameOver, StopsThePlayUnrankedAndTheEndButtonGivesACleanTitle) {
    const auto& [plan, at] = GetParam();
    std::optional<Playtest> play;
    for (std::uint64_t seed = 1; !play || !play->game_over() || play->scene() != at; ++seed) {
        ASSERT_LT(seed, 300U) << "no game ended there";
        play.emplace(Start{.language = "", .seed = seed});
        // Every seed gets a new Playtest, so its hook has to be cleared each time.
        play->on_look = {};
        play_game(*play, plan);
    }
    play->wait(10'000_ms);
    EXPECT_NE(play->text("wipe.com"), "");
    ASSERT_EQ(play->targets().size(), 1U);
    play->tap("end_btn");
    play->wait(10'000_ms);
    EXPECT_EQ(play->scene(), SceneLabel::p0_0);
    EXPECT_EQ(play->text("wipe"), "");
    EXPECT_THAT(play->off().core.ranking.entries(), testing::IsEmpty());
    ASSERT_TRUE(play->off().continue_game(1));
    EXPECT_EQ(play->scene(), at);
    EXPECT_GE(play->game().money, 0);
}

// The first two plans spend themselves into ruin; the third is no spendthrift and depends on the
// seed to bring a drought or flood.
INSTANTIATE_TEST_SUITE_P(
    WholeGame, GameOver,
    testing::Values(Ruin{{.language = "fr", .routes = {2, 2}, .spendthrift = true}, SceneLabel::p1_6_1},
                    Ruin{{.language = "jp", .farmers_type = 2, .routes = {4, 4}, .spendthrift = true},
                         SceneLabel::p1_8_1},
                    Ruin{{.language = "sp", .farmers_type = 3, .routes = {4, 4}}, SceneLabel::p1_16_1}));

}  // namespace
}  // namespace tefo
