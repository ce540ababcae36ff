/*
 * Checks how a talk is held on a spoken line until the player clicks, and which clicks count. The
 * fixture hides the scene it starts in and runs Talk until its first line holds it on frame 2. The
 * tests then tap points or buttons and move the clock on by exact times. Sounds are read with
 * take_cues(), which also empties the list.
 */
#include "support/playtest.h"
#include "ui/help.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// Two lines, with a button between them that brings up the second.
class Talk final : public Scene {
public:
    Figure& man = place<Figure>("man", {600, 1000}, cast::kFarmer);
    HelpBoard& help_board = place<HelpBoard>("help_board");
    // Must stay below help_board: members are initialised in the order of their declaration, and
    // this one is handed the board.
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
    StateButton& ok_btn = place<StateButton>("ok_btn", {1200, 900}, button::ok());

    explicit Talk(const Place& where) : Scene{where, "farmyard"} {
        // It stands in front of the whole game, whose words it hides on purpose.
        veils = true;
        help_board.add_page("Help");
        at(1).aplay(10).send(help_btn, "on");
        at(2).say(man, "First").aplay(30);
        // Playing stops here, so it is the button that leads on, by the label that frame 5
        // carries.
        at(4).astop().offer(ok_btn, "p1", "second");
        at(5, "second").aplay(10).say(man, "Second");
        at(6).astop().say(man, "Third");
    }
};

struct ClickToContinueTest : testing::Test {
    ClickToContinueTest() {
        play.clip().set({.visible = false});
        play.wait(1000_ms);
    }

    /// Whether the click was taken.
    bool click(Point at) {
        // The answer is also true when nothing was waiting before the tap.
        play.tap(at);
        return !play.waiting();
    }

    Playtest play{SceneLabel::p0_3};
    Talk& talk = play.off().main.place<Talk>("talk");
};

TEST_F(ClickToContinueTest, HoldsTheClipUntilAClickOutsideTheReservedAreas) {
    play.wait(60'000_ms);
    ASSERT_EQ(talk.frame(), 2);
    for (const Point reserved : {Point{240, 130}, {1370, 120}, {1588, 900}}) EXPECT_FALSE(click(reserved));
    play.take_cues();
    EXPECT_TRUE(click({240, 131}));
    EXPECT_THAT(play.take_cues(), testing::ElementsAre("sound:p2"));
    // At 30 frames a second a frame lasts 33.3 ms, so 33 ms falls just short of frame 3 and 34 ms
    // just past it.
    play.wait(33_ms);
    EXPECT_EQ(talk.frame(), 2);
    play.wait(1_ms);
    EXPECT_EQ(talk.frame(), 3);
}

TEST_F(ClickToContinueTest, TheClickThatBringsABubbleUpDoesNotDismissIt) {
    play.tap("talk.ok_btn");
    EXPECT_TRUE(play.waiting());
    play.wait(ClickToContinue::fuki_wait);
    EXPECT_TRUE(click({900, 500}));
    play.wait(1000_ms);
    EXPECT_EQ(play.text("talk.fuki"), "Third");
    EXPECT_FALSE(play.waiting()) << "a stopped clip is not held";
}

TEST_F(ClickToContinueTest, ClicksBeforeTheBubbleShowsDoNotSkipItsLine) {
    play.tap("talk.ok_btn");
    EXPECT_FALSE(click({900, 500}));
    play.wait(ClickToContinue::fuki_wait - 1_ms);
    EXPECT_FALSE(click({900, 500}));
    EXPECT_EQ(play.text("talk.fuki"), "");
    play.wait(1_ms);
    EXPECT_EQ(play.text("talk.fuki"), "Second");
    EXPECT_TRUE(click({900, 500}));
}

TEST_F(ClickToContinueTest, AnOpenHelpBoardKeepsClicksFromTheTalkHoweverItCloses) {
    play.tap(HelpButton::kCorner);
    EXPECT_FALSE(click({900, 500})) << "this click only closes the board";
    play.tap(HelpButton::kCorner);
    ASSERT_TRUE(play.off().click_to_continue.help_mode_f());
    // Closed by labels this time, without a click; the help mode has to end all the same.
    talk.help_btn.go_to("off");
    talk.help_board.go_to("off");
    EXPECT_TRUE(click({900, 500}));
}

TEST_F(ClickToContinueTest, TheWaitEndsWithItsScene) {
    talk.remove();
    play.take_cues();
    // Nothing waits any more, so click() gives true; the empty list of cues shows that the click
    // continued nothing.
    EXPECT_TRUE(click({900, 500}));
    EXPECT_THAT(play.take_cues(), testing::IsEmpty());
}

}  // namespace
}  // namespace tefo
