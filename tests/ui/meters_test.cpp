/*
 * Runs the heart meter and the money meter in a column placed over a quiet scene, and checks what
 * they show, the cues they give and when they finish. The motivation tests set the remembered
 * values, start a run and count its hand-backs; the money tests set the savings or a host's figure
 * and send the meter to a label. A last test reads the column's words in each language.
 */
#include "support/playtest.h"
#include "ui/money_meter.h"
#include "ui/motivation_meter.h"
#include "ui/owned_inputs.h"
#include "ui/scene.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The right-hand column, as the money scenes have it.
struct Column final : Scene {
    MotivationMeter& motiva = place_meter();
    MoneyMeter& motiv = place<MoneyMeter>("motiv", MoneyMeter::kCorner);
    TypePlate& type_name = place<TypePlate>("type_name", TypePlate::kCorner);
    OwnedInputs& own_icon = place<OwnedInputs>("own_icon", OwnedInputs::kCorner);

    /// It stands in front of the whole game, whose words it hides on purpose.
    explicit Column(const Place& where) : Scene{where, kHomestead} { veils = true; }
};

// Members are built in order, so `play` must come before `game` and `column`, which refer into it.
// The column stands in `main`, so emptying the clip leaves it alone.
struct Meters : testing::Test {
    Meters() {
        play.clip().remove_children();
        play.clip().astop();
        game.root_check1.at(kRouteStartScene) = 12;
        // The skills are worked out again after the change above, so `motivation` and `hearts` are
        // the values that the meter will count towards.
        play.off().core.calc_tefo_skill(false);
        motivation = play.off().core.skills.motivation_skill;
        hearts = heart_level(motivation);
        play.take_cues();
    }

    /// Runs the meter as if it had last shown `more` hearts more than there are now.
    void run_meter(int more, int scene_points) {
        // With `more` at -2 the meter remembers two hearts fewer and 4 points less motivation than
        // now, so it has two hearts to count out.
        game.bak_motivation_skill = hearts + more;
        game.bak_motivation_skill2 = motivation + 2 * more;
        game.max_motivation = scene_points;
        column.motiva.run([this] { ++hand_backs; });
    }

    void expect_hand_back_after(Duration time) {
        // Looking 1 ms early and then on time pins the moment exactly, and shows that there was
        // one call.
        play.wait(time - 1_ms);
        EXPECT_EQ(hand_backs, 0);
        play.watch(1_ms);
        EXPECT_EQ(hand_backs, 1);
    }

    Playtest play{SceneLabel::p0_3};
    GameState& game = play.game();
    Column& column = play.off().main.place<Column>("column");
    double motivation = 0;
    int hearts = 0;
    int hand_backs = 0;
};

TEST_F(Meters, CountsOutTheNewHeartsThenJudgesAndHandsBack) {
    // The run starts from `hearts - 2`, which must not fall below zero.
    ASSERT_GE(hearts, 2);
    run_meter(-2, 10);
    play.wait(thirtieths(33));
    EXPECT_EQ(column.motiva.hearts(), hearts - 2);
    play.wait(thirtieths(1));
    EXPECT_EQ(column.motiva.hearts(), hearts - 1);
    // 34 thirtieths have passed already, so the whole run takes 134.
    expect_hand_back_after(thirtieths(54 + 46));
    EXPECT_THAT(play.take_cues(), ElementsAre("sound:p8", "sound:p25", "sound:p25", "sound:p24"));
    // The run leaves the present values as the remembered ones and no scene points, so a later run
    // starts from here.
    EXPECT_EQ(game.bak_motivation_skill, hearts);
    EXPECT_EQ(game.bak_motivation_skill2, motivation);
    EXPECT_EQ(game.max_motivation, 0);
}

TEST_F(Meters, ShowsAFallAtOnce) {
    run_meter(3, 10);
    play.wait(600_ms);
    EXPECT_EQ(column.motiva.hearts(), hearts);
    // After the 18 thirtieths in 600 ms, this makes 98 in all.
    expect_hand_back_after(thirtieths(34 + 46));
}

TEST_F(Meters, LooksSadWhenNothingWasWon) {
    run_meter(0, 4);
    expect_hand_back_after(thirtieths(3 + 40));
    EXPECT_THAT(play.take_cues(), ElementsAre("sound:p24"));
    EXPECT_EQ(game.max_motivation, 0);
}

TEST_F(Meters, ThePlayersViewForfeitsTheVerdictButNeverTheHandBack) {
    game.max_motivation = 4;
    play.tap("column.motiva.to_mei_btn");
    // Opening the meter by hand gives up the scene's points.
    EXPECT_EQ(game.max_motivation, 0);
    play.await("column.motiva.mot_off");
    run_meter(-1, 0);
    // Clicks go on during the run, which starts with the player's view still open. The limit of 60
    // ends the loop after about 6 s if no hand-back comes.
    for (int click = 0; click < 60 && hand_backs == 0; ++click) {
        play.tap(MotivationMeter::kCorner + Point{150, 50});
        play.wait(100_ms);
    }
    // Leaves time for a second hand-back, which would be wrong.
    play.wait(10'000_ms);
    EXPECT_EQ(hand_backs, 1);
    EXPECT_TRUE(play.offers("column.motiva.to_mei_btn"));
}

TEST_F(Meters, MoneyBelowZeroEndsTheGameAndTheMeterStillCloses) {
    int game_overs = 0;
    column.motiv.on_game_over = [&] { ++game_overs; };
    for (const int money : {0, -1}) {
        game.money = money;
        column.motiv.go_to("in");
        // Checked before time moves: the call comes at once with the label. Savings of 0 give
        // none, -1 gives one.
        EXPECT_EQ(game_overs, -money);
        play.wait(300_ms);
        EXPECT_EQ(play.text("column.motiv.kaz"), std::to_string(money));
        play.wait(2000_ms);
        EXPECT_THAT(play.take_cues(), ElementsAre("sound:p34"));
        EXPECT_EQ(column.motiv.label(), "taiki");
    }
}

TEST_F(Meters, MoneyShowsAHostsFigureOrTheSavings) {
    game.money = 116;
    game.seed_shop = {1, 1, 1, 0, 1, 1};
    column.own_icon.put_own_icon();
    column.motiv.str = "Debt";
    // The host's figure is separate from `game.money`; the player's click then brings up the
    // savings of 116 in its place.
    column.motiv.coin = -5;
    column.motiv.go_to("over2");
    play.watch(3000_ms);
    EXPECT_EQ(play.text("column.motiv"), "Debt\n-5");
    play.tap("column.motiv.to_mei_btn");
    play.watch(500_ms);
    EXPECT_THAT(play.text("column.motiv"), HasSubstr("116"));
    play.tap("column.motiv.mot_off");
    EXPECT_THAT(play.take_cues(), ElementsAre("sound:p70", "sound:p9", "sound:p34"));
}

TEST(MeterColumn, FitsItsWordsInEveryLanguage) {
    for (const char* language : kLanguageWords) {
        // Each language needs a game of its own, so the shared fixture is not used.
        Playtest play{SceneLabel::p0_3, {{"money", "1234"}, {"bak_motivation_skill", "20"}}, {.language = language}};
        Column& column = play.off().main.place<Column>("column");
        play.watch(100_ms);
        for (const char* label : {"on2", "in"}) {
            column.motiv.go_to(label);
            play.watch(500_ms);
            // Grouping marks differ by language, so they are taken out before comparing.
            EXPECT_EQ(plain_number(catalog_locale(), play.text("column.motiv.kaz")), "1234") << language;
        }
        column.motiva.go_to("in");
        play.watch(500_ms);
    }
}

}  // namespace
}  // namespace tefo
