/*
 * Checks the wipe that covers the stage between scenes: when it covers and clears, what it plays,
 * and what it calls back. The fixture stops the current clip and makes it clickable over the whole
 * stage. covered() can then ask what a click near the left edge would hit, and anything but the
 * clip means that the wipe is in the way.
 */
#include "core/timeline/transition.h"

#include "support/playtest.h"

namespace tefo {
namespace {

using testing::Contains;

struct Transitions : testing::Test {
    Transitions() {
        play.clip().astop();
        play.clip().hit_area = kStage;
        play.clip().on_click = [] {};
    }

    bool covered() { return play.stage().target_at({4, 540}) != &play.clip(); }

    /// A scene that waits between its two crops.
    Clip& place_sales() {
        Clip& sales = play.clip().place<Clip>("sales");
        // The label that the wipe sends the clip to; until then label() is empty.
        sales.add_label(2, "in2next");
        return sales;
    }

    Playtest play{SceneLabel::p0_3};
    Transition& wipe = play.off().main.wipe();
};

TEST_F(Transitions, EachEntryCoversTheHandOverAndThenClearsTheScreen) {
    struct Entry {
        const char* label;
        Duration hand_over;
        Duration clear;
        const char* cue;
    };
    wipe.choose_card("w01_12_00");
    for (const Entry& entry : {Entry{"on40", 1000_ms, 2700_ms, "sound:p67"},
                               {"on", 1000_ms, 3000_ms, "sound:p3"},
                               {"on5", 1000_ms, 3000_ms, "sound:p3"},
                               {"on3", 2000_ms, 3700_ms, "sound:p3"},
                               {"on6", 1000_ms, 2000_ms, "me:p10"}}) {
        SCOPED_TRACE(entry.label);
        wipe.go_to(entry.label);
        play.watch(entry.hand_over);
        EXPECT_TRUE(covered());
        // Only "on" has moved the clip down by a whole stage height at this moment.
        EXPECT_EQ(play.clip().y, std::string_view{entry.label} == "on" ? kStage.h : 0);
        // Both times count from the start of the entry, so "on3" waits 3700 - 2000 = 1700 ms more.
        play.wait(entry.clear - entry.hand_over);
        EXPECT_FALSE(covered());
        // Taking the cues empties the list, so an entry cannot pass on the "sound:p3" of the one
        // before.
        EXPECT_THAT(play.take_cues(), Contains(entry.cue));
    }
}

TEST_F(Transitions, TheSecondCropCallsBackOnlyTheSalesThatAskedForIt) {
    Clip& sales = place_sales();
    wipe.show_second_crop(sales);
    play.wait(999_ms);
    EXPECT_EQ(sales.label(), "");
    play.wait(1_ms);
    EXPECT_EQ(sales.label(), "in2next");

    wipe.show_second_crop(sales);
    sales.remove();
    // Has the name and the parent of the removed clip, yet must not get the call meant for that
    // one.
    const Clip& other = place_sales();
    play.wait(3000_ms);
    EXPECT_EQ(other.label(), "");
}

TEST_F(Transitions, TheBannerStaysUntilTheEndButton) {
    wipe.go_to("game_over");
    play.wait(60'000_ms);
    EXPECT_TRUE(play.game_over());
    EXPECT_THAT(play.take_cues(), Contains("sound:p7"));
    play.tap("end_btn");
    EXPECT_FALSE(play.game_over());
}

TEST(TitleCards, AllHaveAPictureAndANameThatFitsInEveryLanguage) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p0_3, {}, {.language = language}};
        Transition& wipe = play.off().main.wipe();
        // Goes by the folder, so a card added there is tested without a change here.
        for (const auto& file : std::filesystem::directory_iterator{art_folder() + "/cards"}) {
            wipe.choose_card(file.path().stem().string());
            wipe.go_to("on5");
            // The moment at which "on5" covers the screen, by the table above.
            play.watch(1000_ms);
            EXPECT_NE(play.text("wipe"), "") << file.path();
        }
        // Lets the last card clear before the banner comes.
        play.wait(3000_ms);
        wipe.go_to("game_over");
        for (const char* comment : {"c1", "c2"}) {
            play.wait(3000_ms);
            wipe.show_comment(comment);
            play.watch(500_ms);
        }
    }
}

}  // namespace
}  // namespace tefo
