/*
 * Plays the game through its buttons and keys to check how it moves between scenes, saves on the
 * way out and reports failures. Most save tests follow one path: start in a scene, put something
 * in the way of the save folder or its files, tap end_btn, then compare the scene, the notice, the
 * error log and the file on disk. A save that works leads to the title, p0_0, while one that fails
 * leaves the player in the scene. The last tests check the table that maps labels to scenes.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "app/application.h"
#include "platform/log.h"
#include "support/other_copy.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Timeline, CtrlShowsTheDebugPanelAndTheSteppingAidButNeverThatOnTheTitle) {
    Playtest play{SceneLabel::p1_14_0};
    EXPECT_FALSE(play.offers("next_btn"));
    play.send({InputEvent::Kind::control_key});
    EXPECT_THAT(play.text("textArea"), HasSubstr("持ち金 = 116"));
    play.tap("next_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p1_14_1);

    play.tap("end_btn");
    EXPECT_EQ(play.text("textArea"), "");
    // The title still opens the panel for this key, but without next_btn.
    play.send({InputEvent::Kind::control_key});
    EXPECT_NE(play.text("textArea"), "");
    EXPECT_FALSE(play.offers("next_btn"));
}

TEST(Timeline, TheSteppingAidCanVisitEverySceneInAnyState) {
    Playtest play{SceneLabel::p0_4};
    play.send({InputEvent::Kind::control_key});
    for (const int by : {1, -1}) {
        // As many steps as there are labels reach the end from any start. Stepping that wrapped
        // round would come back to p0_4 instead of resting at credit. The second round starts from
        // there and goes back, to rest at p0_2.
        for (int step = 0; step < kSceneLabelCount; ++step) {
            play.off().main.step(by);
            play.wait(400_ms);
        }
        EXPECT_EQ(play.scene(), by > 0 ? SceneLabel::credit : SceneLabel::p0_2);
    }
}

TEST(Timeline, AFailedSaveKeepsThePlayerInTheSceneToTryAgain) {
    // The shop saves the money that the player had on arriving, but must not hand it back when the save fails.
    Playtest play{SceneLabel::p1_6_1};
    play.tap("main.ex.ok_btn");
    play.await("main.help_btn");
    // As if the player had spent 26 of the 116 since arriving, so that the two amounts can be told
    // apart below.
    play.game().money = 90;
    // A plain file under the folder's name keeps the folder from being made, so the save cannot
    // write anything.
    std::filesystem::remove_all(play.home / "documents/tefo");
    play.home.write("documents/tefo", "a file where the folder should be");
    play.tap("end_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p1_6_1);
    EXPECT_EQ(play.game().money, 90);
    EXPECT_THAT(play.text("notice"), HasSubstr("Not saved"));
    EXPECT_TRUE(play.offers("main.help_btn"));
    // The notice must leave free the buttons that the player needs to go on or to try again.
    const Rect notice = on_stage(play.off(), "notice");
    for (const char* button : {"main.help_btn", "end_btn"}) {
        EXPECT_TRUE(notice.overlap(on_stage(play.off(), button)).empty()) << button;
    }
    EXPECT_THAT(log::take_errors(), testing::Contains(HasSubstr("tefo_game.txt")));

    std::filesystem::remove(play.home / "documents/tefo");
    play.tap("end_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p0_0);
    // The second try writes the 116 of the arrival, although 90 was in play, so the failed try has
    // not lost that amount.
    EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"),
                AllOf(HasSubstr("<label>p1_6_1</label>"), HasSubstr("<money>116</money>")));
}

TEST(Timeline, AFailedSaveNamesWhatStandsInItsWay) {
    for (const char* in_the_way : {"documents/tefo/tefo_game.txt.new", "documents/tefo/tefo.lock"}) {
        Playtest play{SceneLabel::p1_14_0};
        const std::string saved = play.home.read("documents/tefo/tefo_game.txt");
        // Continuing the game read the file under the lock, which made the lock file.
        std::filesystem::remove(play.home / in_the_way);
        // A folder now stands where the save needs a file. The one inside keeps it from being
        // empty, so a plain remove cannot clear it away.
        std::filesystem::create_directories(play.home / (std::string{in_the_way} + "/inside"));
        play.tap("end_btn");
        EXPECT_EQ(play.scene(), SceneLabel::p1_14_0) << in_the_way;
        EXPECT_THAT(play.text("notice"), HasSubstr(play.home / in_the_way));
        EXPECT_THAT(log::take_errors(), ElementsAre(HasSubstr(play.home / in_the_way)));
        EXPECT_EQ(play.home.read("documents/tefo/tefo_game.txt"), saved);
    }
}

TEST(Timeline, SaveAndExitWaitsForAnotherCopyWhileTheScreenMovesOnAndTakesNoInput) {
    Playtest play{SceneLabel::p1_14_0};
    const std::string saved = play.home.read("documents/tefo/tefo_game.txt");
    OtherCopy other{play.home / "documents/tefo"};
    // Noted before the tap, because the button is no longer offered while the save waits.
    const Point end_btn = play.await("end_btn").at;
    play.tap("end_btn");
    EXPECT_FALSE(play.offers("end_btn"));
    play.send({InputEvent::Kind::control_key});
    // Taps the bare point, where the button was, to show that a second tap during the wait does
    // nothing.
    play.Driver::tap(end_btn);
    // Well within the wait, which the next test sees given up by 5100 ms.
    play.watch(2000_ms);
    EXPECT_EQ(play.scene(), SceneLabel::p1_14_0);
    EXPECT_EQ(play.text("notice"), "");
    EXPECT_FALSE(play.off().textArea.visible);
    EXPECT_EQ(play.home.read("documents/tefo/tefo_game.txt"), saved);
    other.let_go();
    // No second tap is needed: the waiting save goes through by itself once the other copy lets
    // go.
    play.wait(100_ms);
    EXPECT_EQ(play.scene(), SceneLabel::p0_0);
    EXPECT_NE(play.home.read("documents/tefo/tefo_game.txt"), saved);
}

TEST(Timeline, ASaveThatAnotherCopyHoldsUpTooLongIsGivenUpAndCanBeTriedAgain) {
    Playtest play{SceneLabel::p1_14_0};
    const std::string saved = play.home.read("documents/tefo/tefo_game.txt");
    OtherCopy other{play.home / "documents/tefo"};
    play.tap("end_btn");
    play.wait(5100_ms);
    EXPECT_EQ(play.scene(), SceneLabel::p1_14_0);
    EXPECT_THAT(play.text("notice"), HasSubstr("another copy"));
    EXPECT_THAT(log::take_errors(), ElementsAre(HasSubstr("another copy")));
    EXPECT_EQ(play.home.read("documents/tefo/tefo_game.txt"), saved);
    other.let_go();
    play.tap("end_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p0_0);
}

TEST(Timeline, AGameThatFindsEverySlotTakenByAnotherCopyIsNotSavedOverOne) {
    std::string full;
    for (int no = 1; no <= SaveSlots::game_max; ++no) {
        // The number goes into both the slot and the name, so each record can be told from the
        // others.
        full += fmt::format("<dt><no>{0}</no><farmers_name>Farmer {0}</farmers_name><label>p0_5</label></dt>", no);
    }
    // A game continued from its slot, and a new one that took the first free slot, both before the file filled up.
    for (const bool continued : {true, false}) {
        Playtest play{SceneLabel::p1_6_1};
        if (!continued) {
            // An empty file gives the new game a free slot to take; the full one is written over
            // it afterwards.
            play.home.write("documents/tefo/tefo_game.txt", "<xml></xml>");
            play.off().core.new_game();
            play.game().farmers_name = "Ada";
        }
        play.home.write("documents/tefo/tefo_game.txt", "<xml>" + full + "</xml>");
        play.tap("end_btn");
        EXPECT_EQ(play.scene(), SceneLabel::p1_6_1);
        EXPECT_THAT(play.text("notice"), AllOf(HasSubstr("every slot"), HasSubstr("title"))) << continued;
        // The "<" matters: "Farmer 1" alone would also be found in "Farmer 10", even if the first
        // record had been overwritten.
        EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"),
                    AllOf(HasSubstr("Farmer 1<"), Not(HasSubstr("Ada"))));
        EXPECT_THAT(log::take_errors(), testing::Contains(HasSubstr("every slot holds another game")));
    }
}

TEST(Timeline, ThePlayerIsToldOfARecordThatCannotBePlayed) {
    Playtest play;
    write_save(play.options, SceneLabel::p1_14_0, {{"farmers_type", "9"}});
    play.off().main.go_to(SceneLabel::p0_0);
    EXPECT_FALSE(play.off().continue_game(1));
    EXPECT_THAT(play.text("notice"), HasSubstr("cannot be continued"));
    // The refused record stays in the file.
    EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"), HasSubstr("Ada"));
}

TEST(Timeline, PhonesHaveNoQuitButton) {
    EXPECT_TRUE(Playtest{}.offers("Pend_btn"));
    EXPECT_FALSE(Playtest{Start{.phone = true}}.offers("Pend_btn"));
}

TEST(SceneTable, EveryLabelHasOneSceneAndItsOwnName) {
    // A label given a second scene makes all_scenes() throw, naming it.
    const SceneTable scenes = all_scenes();
    // The cast relies on the labels being numbered from 0 without gaps.
    for (int number = 0; number < kSceneLabelCount; ++number) {
        const auto label = static_cast<SceneLabel>(number);
        EXPECT_TRUE(scenes.has(label)) << label << " has no scene";
        // Two labels that shared a name would fail here, since the name can lead back to only one
        // of them.
        EXPECT_EQ(scene_label_from_text(to_text(label)), label);
    }
    EXPECT_EQ(testing::PrintToString(SceneLabel::p1_8_0n), "p1_8_0n");
}

TEST(SceneTable, RefusesASecondSceneAndLogsALabelWithoutOne) {
    SceneTable table;
    table.add<Clip>(SceneLabel::p1_8_0c);
    EXPECT_THAT([&] { table.add<Clip>(SceneLabel::p1_8_0c); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("p1_8_0c is given a second scene")));

    // Drops what was logged earlier, so that the list below holds only what make() logs.
    log::take_errors();
    Stage stage;
    // A label without a scene still yields a clip, so the game has something to show, and the gap
    // is reported in the log.
    EXPECT_NE(table.make(SceneLabel::p1_8_0n, {stage, &stage.top(), "main", {}}), nullptr);
    EXPECT_THAT(log::take_errors(), testing::ElementsAre(HasSubstr("p1_8_0n has no scene")));
}

}  // namespace
}  // namespace tefo
