/*
 * Plays comment panels on a scene emptied of its own content and checks their timing, cues, text
 * and labels. A panel is sent to a label, time is run, and a click closes it; since the clip holds
 * nothing else, the text of "main" is the panel's alone.
 */
#include "ui/comment_panel.h"

#include <tuple>
#include <vector>

#include "support/playtest.h"

namespace tefo {
namespace {

using Variant = CommentPanel::Variant;
using Heard = std::vector<std::string>;

struct Comments : testing::Test {
    Comments() {
        // The scene's own nodes, frames and cues would otherwise mix with those of the panel.
        play.clip().remove_children();
        play.clip().astop();
        play.take_cues();
    }

    CommentPanel& place(Variant variant) {
        return play.clip().place<CommentPanel>("com1", {}, variant, "First", "Second");
    }

    Playtest play{SceneLabel::p0_3};
};

TEST_F(Comments, EachVariantComesInItsOwnTimeAndClosesOnOneClick) {
    const std::vector<std::tuple<Variant, Duration, Heard>> cases{
        {Variant::caption, 0_ms, {"sound:p26"}},
        {Variant::plain, 0_ms, {"sound:p26", "sound:p1"}},
        {Variant::late_and_silent, 1000_ms, {}},
        {Variant::quiet, 0_ms, {"sound:p1"}},
        {Variant::late, 1000_ms, {"sound:p26", "sound:p1"}},
        {Variant::waiting, 1400_ms, {"sound:p26", "sound:p1"}},
    };
    for (const auto& [variant, pause, cues] : cases) {
        SCOPED_TRACE(static_cast<int>(variant));
        CommentPanel& panel = place(variant);
        panel.go_to("on");
        if (pause > 0_ms) {
            // One millisecond before its pause is over, a late panel must still show nothing.
            play.wait(pause - 1_ms);
            EXPECT_EQ(play.text("main"), "");
        }
        play.watch(1100_ms);
        EXPECT_EQ(play.text("main"), "First");
        play.tap("main.com1");
        EXPECT_FALSE(play.offers("main.com1"));
        play.wait(1100_ms);
        EXPECT_EQ(panel.label(), "taiki");
        // Taking the cues also empties the list, so the next variant starts with none.
        EXPECT_EQ(play.take_cues(), cues);
        panel.remove();
    }
}

TEST_F(Comments, ClosedBeforeItsSlideItStaysAway) {
    place(Variant::late).go_to("on");
    // The click comes at 0 ms, ahead of the slide due at 1000 ms, and must call that slide off.
    play.tap("main.com1.tomei_clc_cont");
    play.wait(3000_ms);
    EXPECT_EQ(play.text("main"), "");
}

TEST_F(Comments, TheSecondRemarkHasItsOwnLabels) {
    CommentPanel& panel = place(Variant::tall);
    panel.go_to("on2");
    play.wait(1000_ms);
    EXPECT_EQ(play.text("main"), "Second");
    play.tap("main.com1");
    EXPECT_EQ(panel.label(), "off2");
}

}  // namespace
}  // namespace tefo
