/*
 * Plays the final result from the credit scene: the counters, the saving and ranking of the
 * finished game, the overlays, the links and the closing comment. Tests start from a nearly
 * finished saved game, let a set time pass and then compare the stage with the ranking and the
 * files in the playtest's home folder. Several break or occupy those folders to see what the
 * player is told and whether the result is kept later. The times matter, because the game is
 * entered at a certain moment of the animation.
 */
#include "core/rules/advice.h"
#include "core/rules/score.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "support/other_copy.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

SaveValues finished(const std::string& money = "725") {
    return {{"shuukai", "3"}, {"money", money}, {"route_type1", "1"}, {"root_check1", "2,3,3,3,3,3,3,0,0,0,0,0"}};
}

/// A counter's number, without the marks between its thousands.
std::string digits(const Playtest& play, const std::string& counter) {
    // The marks are removed by the rules of the current language, so the result can be compared
    // with a plain number.
    return plain_number(catalog_locale(), play.text("main.main." + counter));
}

// Leaves the result and continues the saved game, which starts the scene over on the same
// playtest.
void reopen(Playtest& play) {
    play.tap("end_btn");
    ASSERT_TRUE(play.off().continue_game(1));
}

TEST(FinalResult, AGameIsRankedAndSavedOnceHoweverOftenItIsReopened) {
    Playtest play{SceneLabel::credit, finished()};
    // A reference, so the later checks see the ranking as it is by then.
    const auto& entries = play.off().core.ranking.entries();
    // At 2.5 seconds the game is not yet entered, and by 2.8 seconds it is. Leaving in between
    // must rank nothing, and continuing must still lead to one entry.
    play.wait(2500_ms);
    reopen(play);
    EXPECT_THAT(entries, IsEmpty());

    play.wait(2800_ms);
    EXPECT_THAT(read_file((play.options.home / "documents/tefo/tefo_game.txt").string()).value_or(""),
                testing::HasSubstr("<shuukai>4</shuukai>"));
    const std::string total = digits(play, "count_p3");
    for (int again = 0; again < 2; ++again) {
        reopen(play);
        play.wait(2800_ms);
        EXPECT_EQ(digits(play, "count_p3"), total);
    }
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(std::to_string(entries[0].score), total);
}

/// Puts a file where a folder of the player's should be, so that no file can be written in it.
void spoil(Playtest& play, const std::string& folder) {
    // The folder has to go first, since a file cannot take the name of an existing folder.
    std::filesystem::remove_all(play.home / folder);
    play.home.write(folder, "a file where the folder should be");
}

TEST(FinalResult, ThePlayerIsToldWhatWasKept) {
    struct Case {
        const char* folder;
        /// The disk fills up while the ranking is written, so that no later write goes through.
        bool full_after = false;
        const char* told;
    };
    // A ranking that cannot be written is put off until the game is continued, even when later
    // writes fail as well; without the documents folder the game is neither saved nor ranked.
    for (const auto& [folder, full_after, told] : {Case{"storage/tefo", false, "will be entered when you continue"},
                                                   Case{"storage/tefo", true, "will be entered when you continue"},
                                                   Case{"documents/tefo", false, "Neither saved nor ranked"}}) {
        Playtest play{SceneLabel::credit, finished()};
        spoil(play, folder);
        if (full_after) {
            auto& core = play.off().core;
            // The capture keeps the former handler, which is called after the second folder is
            // spoiled. Whatever the game writes in answer to the failure therefore already meets
            // the full disk.
            core.on_write_failed = [&play, tell = core.on_write_failed](auto... failure) {
                spoil(play, "documents/tefo");
                tell(failure...);
            };
        }
        play.wait(2800_ms);
        EXPECT_THAT(play.text("notice"), testing::HasSubstr(told)) << folder;
        EXPECT_THAT(log::take_errors(), Contains(testing::HasSubstr(folder)));
    }
}

TEST(FinalResult, TheResultGoesOnWhileAnotherCopyHoldsTheFilesAndIsRankedOnceTheyAreFree) {
    Playtest play{SceneLabel::credit, finished()};
    // Declared after the playtest because it works in that home folder, and so also destroyed
    // before it.
    OtherCopy other{play.home / "storage/tefo"};
    play.wait(2800_ms);
    play.watch(2000_ms);
    // The animation must run on past frame 13 while the files are held; the end button, the entry
    // and any notice are held back.
    EXPECT_GT(play.clip().frame(), 13);
    EXPECT_FALSE(play.offers("end_btn"));
    EXPECT_THAT(play.off().core.ranking.entries(), IsEmpty());
    EXPECT_EQ(play.text("notice"), "");
    other.let_go();
    play.wait(100_ms);
    EXPECT_THAT(play.off().core.ranking.entries(), testing::SizeIs(1));
    EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"), testing::HasSubstr("<shuukai>4</shuukai>"));
    EXPECT_TRUE(play.offers("end_btn"));
}

TEST(FinalResult, CountersShowDebtAsNothingAndEveryDigitOfAFortune) {
    // Each unit of money is worth ten points: 725 gives 7250. A debt of 35 still shows as -35 in
    // the money, but gives 0 points rather than -350.
    for (const auto& [money, points] : {std::pair{"-35", "0"}, {"725", "7250"}, {"1234567", "12345670"}}) {
        Playtest play{SceneLabel::credit, finished(money)};
        play.watch(6000_ms);
        EXPECT_EQ(plain_number("en", play.text("main.main.kaz")), money);
        EXPECT_EQ(digits(play, "count_p1"), points);
    }
}

TEST(FinalResult, CountersWriteTheScoreAsTheLanguageDoes) {
    for (const auto& [language, points] :
         {std::pair{"en", "30,000"}, {"fr", "30\u202F000"}, {"jp", "30,000"}, {"sp", "30.000"}}) {
        Playtest play{SceneLabel::credit, finished("3000"), {.language = language}};
        play.watch(6000_ms);
        EXPECT_EQ(play.text("main.main.count_p1"), points) << language;
    }
}

TEST(FinalResult, TheThreeCheersFollowOneAnother) {
    Playtest play{SceneLabel::credit, finished()};
    // Takes and drops the cues gathered so far, so the list below holds just those of the result.
    // It is compared in full and in order, so an extra cue fails too.
    play.take_cues();
    play.watch(16'000_ms);
    play.watch(8000_ms);
    play.wait(4500_ms);
    EXPECT_THAT(play.take_cues(), ElementsAre("sound:p33", "sound:p39", "sound:p33", "sound:p39", "sound:p74",
                                              "sound:p20", "sound:p75", "sound:p74", "sound:p20", "sound:p45"));
}

TEST(FinalResult, OverlaysHideTheEndButtonAndNextLeadsToTheLinksAndTheCredits) {
    for (const std::string language : kLanguageWords) {
        Playtest play{SceneLabel::credit, finished(), {.language = language}};
        for (const char* button : {"main.advice_btn", "main.ranking_btn"}) {
            play.tap(button);
            play.wait(1500_ms);
            EXPECT_FALSE(play.offers("end_btn"));
            play.tap("main.tomei_tojirul_btn3");
            play.wait(1500_ms);
            EXPECT_TRUE(play.offers("end_btn"));
            // Closing either overlay must bring the clip back to the same frame, from which the
            // other button can be pressed next.
            EXPECT_EQ(play.clip().frame(), 54);
        }
        play.tap("main.next_btn");
        play.wait(3000_ms);
        play.tap("main.next_btn");
        play.wait(1500_ms);
        play.tap("main.com.male_next1_btn");
        play.tap("main.com.url_btn.url_btn_1");
        play.tap("main.com.url_btn.url_btn_2");
        // The handbook for "jp" is the English one, while the approach page has its own file for
        // each language: "jp" opens approach_jp and handbook_en.
        EXPECT_THAT(play.take_opened(),
                    ElementsAre(EndsWith("/web/approach_" + language + ".html"),
                                EndsWith("/web/handbook_" + (language == "jp" ? "en" : language) + ".html")));
        play.tap("main.com.male_return2_btn");
        EXPECT_TRUE(play.offers("main.com.male_next1_btn"));
        play_scene(play, {});
        EXPECT_EQ(play.clip().frame(), 89);
    }
}

TEST(FinalResult, EveryBandHasItsCommentAndItsCue) {
    // Neighbouring bands share a cue, so the six bands have three between them.
    const std::array cues{"sound:p81", "sound:p81", "sound:p82", "sound:p82", "sound:p63", "sound:p63"};
    for (const char* language : kLanguageWords) {
        for (std::size_t band = 0; band < cues.size(); ++band) {
            Playtest play{SceneLabel::credit,
                          {{"shuukai", "4"}, {"money", std::to_string(kScoreBands.at(band) / kPointsPerTefo)}},
                          {.language = language}};
            play.wait(30'000_ms);
            play.tap("main.next_btn");
            play.watch(3000_ms);
            EXPECT_THAT(play.take_cues(), Contains(cues.at(band)));
            EXPECT_NE(play.text("main.main.hyoka"), "");
        }
    }
}

TEST(AdvicePanel, EveryAdviceFitsWithEitherClosingPassage) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::credit, finished(), {.language = language}};
        // A copy, because the loop overwrites two of the live texts. With number 1, route 1 puts
        // the first advice into "ending4"; when number 4 comes, its own words are still found
        // here.
        const auto texts = play.off().core.data.local.texts;
        play.wait(30'000_ms);
        for (int number = 1; number <= static_cast<int>(Advice::needs_practice); ++number) {
            // Without a quiz, route 1 reads the fourth text and route 2 the seventh.
            for (const auto& [route, read] : {std::pair{1, "ending4"}, {2, "ending7"}}) {
                // Changing the route in the running game lets one playtest show each advice with
                // both endings, without playing the scene again.
                play.game().route_type = route;
                play.off().core.data.local.texts[read] = texts.at("ending" + std::to_string(number));
                play.tap("main.advice_btn");
                play.wait(1200_ms);
                // A "<" in the text would mean that a tag is shown to the player instead of being
                // applied.
                EXPECT_THAT(play.text("main.advice.line_in"), testing::Not(testing::HasSubstr("<")));
                play.tap("main.tomei_tojirul_btn3");
                play.wait(400_ms);
            }
        }
    }
}

}  // namespace
}  // namespace tefo
