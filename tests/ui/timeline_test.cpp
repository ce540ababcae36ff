#include <fmt/format.h>

#include "platform/log.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::AllOf;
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
    play.send({InputEvent::Kind::control_key});
    EXPECT_NE(play.text("textArea"), "");
    EXPECT_FALSE(play.offers("next_btn"));
}

TEST(Timeline, TheSteppingAidCanVisitEverySceneInAnyState) {
    Playtest play{SceneLabel::p0_4};
    play.send({InputEvent::Kind::control_key});
    for (const int by : {1, -1}) {
        for (int step = 0; step < kSceneLabelCount; ++step) {
            play.off().main.step(by);
            play.wait(400_ms);
        }
        EXPECT_EQ(play.scene(), by > 0 ? SceneLabel::credit : SceneLabel::p0_2);
    }
}

/// Where a node is drawn on the stage.
Rect on_stage(const Node& top, std::string_view path) {
    for (const auto& child : top.children()) {
        if (child->path() == path) return child->to_stage()(child->bounds());
        if (const Rect found = on_stage(*child, path); !found.empty()) return found;
    }
    return {};
}

TEST(Timeline, AFailedSaveKeepsThePlayerInTheSceneToTryAgain) {
    // The shop saves the money that the player had on arriving, but must not hand it back when the save fails.
    Playtest play{SceneLabel::p1_6_1};
    play.tap("main.ex.ok_btn");
    play.await("main.help_btn");
    play.game().money = 90;
    std::filesystem::remove_all(play.home / "documents/tefo");
    play.home.write("documents/tefo", "a file where the folder should be");
    play.tap("end_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p1_6_1);
    EXPECT_EQ(play.game().money, 90);
    EXPECT_THAT(play.text("notice"), HasSubstr("Not saved"));
    EXPECT_TRUE(play.offers("main.help_btn"));
    const Rect notice = on_stage(play.off(), "notice");
    for (const char* button : {"main.help_btn", "end_btn"}) {
        EXPECT_TRUE(notice.overlap(on_stage(play.off(), button)).empty()) << button;
    }
    EXPECT_THAT(log::take_errors(), testing::Contains(HasSubstr("tefo_game.txt")));

    std::filesystem::remove(play.home / "documents/tefo");
    play.tap("end_btn");
    EXPECT_EQ(play.scene(), SceneLabel::p0_0);
    EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"),
                AllOf(HasSubstr("<label>p1_6_1</label>"), HasSubstr("<money>116</money>")));
}

TEST(Timeline, AGameThatFindsEverySlotTakenByAnotherCopyIsNotSavedOverOne) {
    std::string full;
    for (int no = 1; no <= SaveSlots::game_max; ++no) {
        full += fmt::format("<dt><no>{0}</no><farmers_name>Farmer {0}</farmers_name><label>p0_5</label></dt>", no);
    }
    // A game continued from its slot, and a new one that took the first free slot, both before the file filled up.
    for (const bool continued : {true, false}) {
        Playtest play{SceneLabel::p1_6_1};
        if (!continued) {
            play.home.write("documents/tefo/tefo_game.txt", "<xml></xml>");
            play.off().core.new_game();
            play.game().farmers_name = "Ada";
        }
        play.home.write("documents/tefo/tefo_game.txt", "<xml>" + full + "</xml>");
        play.tap("end_btn");
        EXPECT_EQ(play.scene(), SceneLabel::p1_6_1);
        EXPECT_THAT(play.text("notice"), AllOf(HasSubstr("every slot"), HasSubstr("title"))) << continued;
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
    EXPECT_THAT(play.home.read("documents/tefo/tefo_game.txt"), HasSubstr("Ada"));
}

TEST(Timeline, PhonesHaveNoQuitButton) {
    EXPECT_TRUE(Playtest{}.offers("Pend_btn"));
    EXPECT_FALSE(Playtest{Start{.phone = true}}.offers("Pend_btn"));
}

}  // namespace
}  // namespace tefo
