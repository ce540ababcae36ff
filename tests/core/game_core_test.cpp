/*
 * Drives a whole game core from outside: a test sets fields of the shared state, calls an entry
 * point such as new_game, arrive or init_tefo, and checks the state, the files under home or the
 * error log. The suite names are aliases of the fixture, so they only group the tests. Calling
 * init_tefo again on the same core stands for a restart, after which the core must work from what
 * the files hold.
 */
#include <map>
#include <set>
#include <vector>

#include "core_fixture.h"

namespace tefo {
namespace {

using namespace testing;
using enum SceneLabel;

using NewGame = CoreTest;

// A set drops repeats, so the thirty draws must between them give both pairs of einou_vptr and
// money and nothing else. A third amount fails the test as much as a pair that is never drawn.
TEST_F(NewGame, StartsWithWhatEitherOfLastYearsPairsLeft) {
    const std::vector<std::set<std::pair<int, int>>> expected{
        {{0, 116}, {2, 95}}, {{0, 100}, {2, 126}}, {{0, 105}, {2, 104}}, {{0, 179}, {2, 181}}};
    for (int type = kYouths; type <= kSeniors; ++type) {
        state.farmers_type = type;
        std::set<std::pair<int, int>> drawn;
        for (int draw = 0; draw < 30; ++draw) {
            core.set_start_money();
            EXPECT_EQ(state.start_money, state.money);
            drawn.emplace(state.einou_vptr, state.money);
        }
        // Types count from 1 and the rows of expected from 0, so kYouths reads the first row.
        EXPECT_EQ(drawn, expected.at(type - 1));
    }
}

TEST_F(NewGame, FirstCropsFollowRouteAndSeason) {
    struct Case {
        int shuukai, route;
        std::array<int, 4> crops;
    };
    // In season 1 the last two places repeat the first two. In season 2 they take over the old
    // first pair, 2 and 4, while the first two depend on the route: route 1 keeps 2 and 4, route 2
    // gets 8 and 5, route 4 gets 8 and 3.
    const std::vector<Case> cases{
        {1, 1, {8, 3, 8, 3}}, {1, 3, {8, 5, 8, 5}}, {2, 1, {2, 4, 2, 4}}, {2, 2, {8, 5, 2, 4}}, {2, 4, {8, 3, 2, 4}}};
    for (const auto& [shuukai, route, crops] : cases) {
        // The nines stand in no expected row, so a place that is not rewritten shows up.
        state = {.farmers_name = "Ada",
                 .route_type = route,
                 .shuukai = shuukai,
                 .use_vegetable = {2, 4, 9, 9},
                 .einou_vptr = 2};
        core.set_shoki_vege();
        EXPECT_EQ(state.use_vegetable, crops) << shuukai << ' ' << route;
    }
}

TEST_F(NewGame, KeepsOnlyNameTypeAndRouteOfTheGameBefore) {
    state = {.farmers_name = "Ada", .farmers_type = 3, .route_type = 2, .shuukai = 4, .money = 9, .end_shop = {5, 5}};
    core.new_game();
    // These values are held to upper bounds, not exact numbers, and cleared afterwards so that one
    // comparison can cover the whole state. Any other value set above, such as money 9, then fails
    // the test if it survives new_game.
    EXPECT_THAT(state.aisatu_dt, ElementsAre(Lt(3), Lt(3), Lt(2), Lt(2), Lt(2), Lt(2), 0));
    state.aisatu_dt = {};
    EXPECT_EQ(state, (GameState{.farmers_name = "Ada", .farmers_type = 3, .route_type = 2}));
}

using Arrival = CoreTest;

TEST_F(Arrival, EachLabelRegistersItsOwnSceneOrNone) {
    // Two labels share scene 5. A label that is not in the map must register no scene at all.
    const std::map<SceneLabel, int> registering{{p1_8_1, 1},  {p1_9_1, 2},   {p1_10_0, 3}, {p1_12_1, 4},
                                                {p1_13_0, 5}, {p1_13_0n, 5}, {p1_7_1, 6},  {p1_6_1, 7},
                                                {p1_17_1, 8}, {p1_16_1, 9},  {p1_19_1, 10}};
    core.data.balance.scenes[kPurchaseScene].motivation_max = 1;
    for (int number = 0; number < kSceneLabelCount; ++number) {
        const auto label = static_cast<SceneLabel>(number);
        SCOPED_TRACE(to_text(label));
        state = {.farmers_name = "Ada", .shuukai = 2, .einou_kenshuu = 1, .cost_vegetable = {3, 4}};
        core.arrive(label);
        for (int sceneNo = 0; sceneNo < kSceneCount; ++sceneNo) {
            // Both sides are booleans, so a score in the wrong scene fails just like a missing
            // one.
            EXPECT_EQ(state.root_check2[sceneNo] > 0, registering.contains(label) && registering.at(label) == sceneNo);
        }
        // The season is 2, so the scores belong in root_check2 and those of season 1 must stay
        // untouched.
        EXPECT_THAT(state.root_check1, Each(0));
        EXPECT_EQ(state.cost_vegetable[1] == 0, label == p1_9_1 || label == p1_10_0 || label == p1_12_1);
    }
}

TEST_F(Arrival, TheOverConfidentAnswerCostsHalfAPointOnce) {
    state.einou_question = 1;
    core.arrive(p1_8_1);
    core.arrive(p1_8_1);
    // Two arrivals must leave 1.5; taking the half point off again would give 1.
    EXPECT_EQ(state.root_check1[kOpeningAccountsScene], 1.5);
    EXPECT_EQ(state.management1[kOpeningAccountsScene], 1.5);
}

TEST_F(Arrival, TheClosingAccountsBelongToTheSeasonJustSold) {
    core.data.balance.scenes[kClosingAccountsScene].motivation_max = 1;
    state.use_vegetable = {2, 3, 5, 8};
    state.shuukai = 2;
    core.arrive(p1_8_1);
    // Although shuukai is already 2, the score goes to season 1. The same arrival moves crops 2
    // and 3 to the last two places, where they replace 5 and 8.
    EXPECT_EQ(state.root_check1[kClosingAccountsScene], 1);
    EXPECT_THAT(state.root_check2, Each(0));
    EXPECT_THAT(state.use_vegetable, ElementsAre(2, 3, 2, 3));
}

TEST_F(Arrival, TrainingCountsTwoVisitsOrOneAndARepeatedCrop) {
    for (const double points : {1.5, 2.0, 2.0}) {
        core.arrive(p1_7_1);
        EXPECT_EQ(state.root_check1[kTrainingScene], points);
        EXPECT_EQ(state.cultivation1[kTrainingScene], points + 1);
    }
    state.shuukai = 2;
    // One visit gives 1.5 when potato and cabbage follow tomato and kale, but 2 when tomato is in
    // both pairs. The visits of season 1 must not count here, or the first pass would already give
    // 2.
    for (const auto& [second_crop, points] : {std::pair{kCabbage, 1.5}, {kTomato, 2.0}}) {
        core.arrive(p0_5);
        state.use_vegetable = {kPotato, second_crop, kTomato, kKale};
        core.arrive(p1_7_1);
        EXPECT_EQ(state.root_check2[kTrainingScene], points);
    }
}

TEST_F(Arrival, TheEndButtonUndoesWhatAReplayWouldDoTwice) {
    struct Case {
        SceneLabel label;
        int money;
        double price;
    };
    // Money is 100 and the price 1 on arrival, 40 and 2 on leaving. An expected 100 or 1 thus
    // means that the value went back to that of the arrival, and 40 or 2 that it was kept. For
    // p1_16_1 both are kept.
    const std::vector<Case> cases{
        {p1_8_1, 100, 2}, {p1_9_1, 100, 2}, {p1_6_1, 100, 2}, {p1_19_1, 40, 1}, {p1_16_1, 40, 2}};
    for (const auto& [label, money, price] : cases) {
        start_game();
        state.money = 100;
        state.price_vegetable[0] = 1;
        core.arrive(label);
        state.money = 40;
        state.price_vegetable[0] = 2;
        core.save_on_leaving(label);
        core.init_tefo();
        // game_ptr counts slots from 0, continue_game from 1.
        ASSERT_EQ(core.continue_game(core.game_ptr + 1), label);
        EXPECT_EQ(state.money, money) << to_text(label);
        EXPECT_EQ(state.price_vegetable[0], price) << to_text(label);
    }
}

using LanguageFile = CoreTest;

TEST_F(LanguageFile, AnythingButTheFourWordsCountsAsMissing) {
    EXPECT_TRUE(core.open_language_menu_f);
    const std::vector<std::pair<const char*, std::optional<Language>>> cases{
        {"fr", Language::fr}, {"ch", {}},   {"\xEF\xBB\xBF jp\r\n", Language::jp}, {"", {}}, {"sp", Language::sp},
        {"en", Language::en}, {"en fr", {}}};
    for (const auto& [text, language] : cases) {
        home.write(kLanguageFile, text);
        core.init_tefo();
        // A bad word follows a good one twice, \"ch\" after \"fr\" and an empty file after \"jp\",
        // so a language that lingers from the previous start is caught too.
        EXPECT_EQ(core.language_mode, language.value_or(Language::en)) << text;
        EXPECT_EQ(core.open_language_menu_f, !language) << text;
    }
}

TEST_F(LanguageFile, ADamagedOneIsKeptBeforeTheMenuWritesOverIt) {
    const std::string damaged = "fr\xE9\n";
    home.write(kLanguageFile, damaged);
    core.init_tefo();
    EXPECT_TRUE(core.open_language_menu_f);
    const std::string aside = std::string{kLanguageFile} + ".damaged-1";
    EXPECT_THAT(core.take_file_notices(), ElementsAre(FileNotice{FileNotice::Kind::language_set_aside, home / aside}));
    // The damaged file was moved at the start, before this save, so the new word cannot destroy
    // its bytes.
    core.language_mode = Language::jp;
    core.save_language_mode();
    EXPECT_EQ(home.read(aside), damaged);
    EXPECT_EQ(home.read(kLanguageFile), "jp");

    // A file that was never written is no damage.
    home.write(kLanguageFile, " \n");
    core.init_tefo();
    EXPECT_THAT(core.take_file_notices(), IsEmpty());
}

TEST_F(LanguageFile, ConfirmingALanguageTakesEffectAtOnce) {
    core.language_mode = Language::fr;
    core.save_language_mode();
    EXPECT_EQ(home.read(kLanguageFile), "fr");
    // No init_tefo comes in between: saving the language must itself load the French texts.
    EXPECT_EQ(core.data.text("savings"), "Épargne");
}

using FailedWrite = CoreTest;

TEST_F(FailedWrite, IsLoggedAndReportedAndPlayGoesOn) {
    // A plain file in place of a folder makes the writes below it fail whatever rights the user
    // running the tests has.
    home.write("documents", "a file where the folder should be");
    home.write("storage", "likewise");
    std::vector<PlayerFile> reports;
    // The callback refers to the local reports, so nothing may trigger it after this test body
    // ends.
    core.on_write_failed = [&](PlayerFile file, WriteFailure /*failure*/) { reports.push_back(file); };
    start_game();
    EXPECT_FALSE(core.save_game_data(p0_5));
    EXPECT_FALSE(core.save_ranking_data());
    core.language_mode = Language::sp;
    core.save_language_mode();

    EXPECT_THAT(reports, ElementsAre(PlayerFile::game, PlayerFile::ranking, PlayerFile::language));
    EXPECT_THAT(log::take_errors(),
                ElementsAre(HasSubstr(kSaveFile), HasSubstr(kRankingFile), HasSubstr(kLanguageFile)));
    // The choice could not be written, yet the running game still changes to Spanish.
    EXPECT_EQ(core.data.text("savings"), "Ahorros");
}

}  // namespace
}  // namespace tefo
