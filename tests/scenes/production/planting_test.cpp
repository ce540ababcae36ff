/*
 * Plays the planting talk and the planting game with chosen crops, partners and languages, up to
 * the harvest scene that follows. The outcome is read from sakuzuke_point, from the shown text and
 * from the recorded sounds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/roads.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using enum SceneLabel;

constexpr auto kAllRight = "3,12300,12300,1,1,3";

TEST(PlantingLeadIn, EveryRouteAndFarmerHasItsTalkInEveryLanguage) {
    const std::array<std::pair<SceneLabel, SaveValues>, 6> talks{{
        {p1_17_0, {{"quiz_ans", kAllRight}}},
        {p1_17_0, {{"farmers_type", "2"}, {"wife_join", "0"}}},
        {p1_17_0, {{"farmers_type", "3"}}},
        {p1_17_0, {{"farmers_type", "4"}}},
        {p1_17_0n, {}},
        {p1_17_0c, {}},
    }};
    for (const char* language : kLanguageWords) {
        for (const auto& [label, record] : talks) {
            Playtest play{label, record, {.language = language}};
            play.watch(3500_ms);
            // The label in2 is expected only in the talk p1_17_0 when the save gives no quiz
            // answers, which here means the three rows with a farmers_type. The first row has
            // answers, and the last two are other scenes.
            EXPECT_EQ(play.clip().label() == "in2", label == p1_17_0 && !record.contains("quiz_ans"));
            play.play_out_scene();
            EXPECT_EQ(play.scene(), p1_17_1);
        }
    }
}

TEST(Planting, EveryCropCanBePlantedToFullMarksInEveryLanguage) {
    for (const char* language : kLanguageWords) {
        for (const int vegeNo : {kPotato, kCabbage, kCarrot, kTomato, kBulbOnion, kKale}) {
            // The crop under test goes first in use_vegetable; the other three stay the same
            // throughout.
            Playtest play{p1_17_1,
                          {{"use_vegetable", fmt::format("{},7,5,8", vegeNo)}, {"quiz_ans", kAllRight}},
                          {.language = language}};
            play_production(play, {});
            EXPECT_DOUBLE_EQ(play.game().sakuzuke_point, 1.05) << vegeNo;
            EXPECT_EQ(play.scene(), p1_16_0);
        }
    }
}

TEST(Planting, TheDemonstrationRepeatsItsRowWithoutAMiss) {
    for (const auto& [crops, period, presses] :
         {std::tuple{"2,7,5,8", 19, 23}, {"3,7,5,8", 24, 31}, {"4,7,5,8", 30, 30}}) {
        Playtest play{p1_17_1, {{"use_vegetable", crops}}};
        play.tap("main.demo_btn");
        play.wait(1200_ms);
        // Drops the sounds of the start, so the count covers exactly the watched stretch: 19
        // periods of 2000 ms are 38 seconds, in which 23 presses make 46 cues.
        play.take_cues();
        play.watch(2000_ms * period);
        const std::vector<std::string> cues = play.take_cues();
        EXPECT_EQ(std::ssize(cues), 2 * presses);
        EXPECT_THAT(cues, testing::Not(testing::Contains("sound:p15")));
        EXPECT_EQ(play.text("main.hatake"), "1\n2\n3");
        EXPECT_FALSE(play.offers("main.btn_all"));
    }
}

TEST(Planting, AloneThereAreThirtySecondsAndNextWaitsForTheResult) {
    for (const char* language : kLanguageWords) {
        Playtest play{p1_17_1, {{"wife_join", "0"}}, {.language = language}};
        for (const char* path : {"main.demo_btn", "main.ex_panel.male_next1_btn", "main.start_btn"}) play.tap(path);
        play.watch(1000_ms);
        EXPECT_EQ(play.text("main.watch"), "30");
        // The single tap on the field is the one mistake counted below. Opening and closing the
        // help must not keep the game from ending.
        for (const char* path : {"main.btn_all.f_btn", "main.help_btn", "main.help_board.close_btn"}) play.tap(path);
        play.watch(30000_ms);
        EXPECT_EQ(play.clip().label(), "game_end");
        EXPECT_FALSE(play.offers("main.next_btn"));
        // The end label comes before the button, so time has to run on until NEXT is offered.
        play.await("main.next_btn");
        EXPECT_EQ(play.text("main.end_com.error_nm"), "1");
        EXPECT_EQ(play.game().sakuzuke_point, 0.9);
    }
}

TEST(Planting, StartingPlayShutsTheMotivationMeter) {
    for (const char* wife_join : {"1", "0"}) {
        Playtest play{p1_17_1, {{"wife_join", wife_join}}};
        play.tap("main.demo_btn");
        play.tap("main.motiva.to_mei_btn");
        play.watch(1000_ms);
        // Makes sure the meter really opened; otherwise the last check would pass without anything
        // having been shut.
        ASSERT_TRUE(play.offers("main.motiva.mot_off"));
        play.tap("main.start_btn");
        play.watch(2000_ms);
        EXPECT_FALSE(play.offers("main.motiva.mot_off")) << "the open meter would cover the field";
    }
}

TEST(Planting, ACropWithoutFiguresIsLedPast) {
    // Starts both at the talk and at the game itself, as each has to lead on to the harvest.
    for (const SceneLabel label : {p1_17_0, p1_17_1}) {
        Playtest play{label, {{"use_vegetable", "1,7,5,8"}}};
        play.play_out_scene();
        EXPECT_EQ(play.scene(), p1_16_0);
    }
}

}  // namespace
}  // namespace tefo
