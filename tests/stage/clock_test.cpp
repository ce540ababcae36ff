/*
 * Checks when frame scripts, timers and tweens take effect on one clip. Actions made by `note`
 * append what ran and the clip's time to `events`, so one list proves both order and moment. Time
 * moves on with `stage.advance`, which runs whatever falls due on the way.
 */
#include <gmock/gmock.h>

#include "platform/log.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace tefo {
namespace {

using testing::ElementsAre;

struct Timing : testing::Test {
    // The action keeps `this`, so it must not outlive the fixture. Times are cut to whole
    // milliseconds: 16 thirtieths of a second, 533.3 ms, read "533".
    Action note(std::string what) {
        return [this, what = std::move(what)] {
            events.push_back(what + '@' + std::to_string(clip.now().milliseconds()));
        };
    }

    Stage stage;
    Clip& clip = stage.top().place<Clip>("clip");
    std::vector<std::string> events;
};

TEST_F(Timing, EachFrameIsHeldForTheRateSetBeforeIt) {
    clip.add_script(2, note("2"));
    // `aplay` takes thirtieths of a second per frame. At 3, frame 2 comes at 100 ms and frame 3 at
    // 200 ms; this script then holds frame 3 itself for 10, so frame 4 comes at 533 ms and frame 6
    // at 1200 ms.
    clip.add_script(3, [&] { clip.aplay(10); });
    clip.add_script(4, note("4"));
    clip.add_script(6, note("6"));
    clip.aplay(3);
    stage.advance(5000_ms);
    EXPECT_THAT(events, ElementsAre("2@100", "4@533", "6@1200")) << "the last frame's script runs once";
    EXPECT_TRUE(clip.playing());
}

TEST_F(Timing, AScriptFinishesBeforeThatOfTheFrameItJumpsTo) {
    clip.add_label(7, "there");
    clip.add_script(7, note("target"));
    // The jump waits for the other script of frame 2, then the target's script runs at the same 10
    // ms.
    clip.add_script(2, [&] { clip.go_to("there"); });
    clip.add_script(2, note("rest"));
    clip.add_script(8, note("next"));
    clip.tplay(10);
    stage.advance(20_ms);
    EXPECT_THAT(events, ElementsAre("rest@10", "target@10", "next@20"));
    // The clip is on frame 8 by now, which has no label of its own, so the last one passed still
    // counts.
    EXPECT_EQ(clip.label(), "there");

    clip.go_to("nowhere");
    EXPECT_EQ(clip.frame(), 8);
    EXPECT_EQ(log::take_errors().size(), 1U);
}

TEST_F(Timing, ALabelOnTwoFramesIsAnErrorAndTheFirstIsKept) {
    clip.add_label(3, "jump_point");
    clip.add_label(3, "jump_point");
    EXPECT_TRUE(log::take_errors().empty()) << "naming the same frame again is no conflict";

    clip.add_label(9, "jump_point");
    EXPECT_THAT(log::take_errors(), ElementsAre(testing::HasSubstr("\"jump_point\" on frames 3 and 9")));
    clip.go_to("jump_point");
    EXPECT_EQ(clip.frame(), 3);
    EXPECT_FALSE(clip.is_labelled(9));
}

TEST_F(Timing, CallsDueTogetherRunInTheOrderTheyWereStarted) {
    // Three thirtieths must make exactly 100 ms; a thirtieth rounded to 33 ms would give 99. At
    // 200 ms this call still precedes "second", though it was renewed at 100 ms.
    clip.every(thirtieths(1) * 3, note("first"));
    clip.after(200_ms, note("second"));
    clip.cancel(clip.after(150_ms, note("cancelled")));
    stage.advance(200_ms);
    EXPECT_THAT(events, ElementsAre("first@100", "first@200", "second@200"));
}

TEST_F(Timing, ANewTweenTakesOverOnlyTheSharedProperty) {
    clip.tween({.x = 160, .y = 160}, 1000_ms, {.ease = Easing::easeOut, .on_complete = note("done")});
    // Its starting value is read when the delay is over: x is then 160 * (1 - 0.5^4) = 150, and
    // half of the linear way to 0 leaves 75.
    clip.tween({.x = 0}, 500_ms, {.ease = Easing::linear, .delay = 500_ms});
    stage.advance(500_ms);
    EXPECT_DOUBLE_EQ(clip.x, 150);
    stage.advance(250_ms);
    EXPECT_DOUBLE_EQ(clip.x, 75);
    // Setting x ends the tween on x alone; y still reaches 160.
    clip.set({.x = 9});
    stage.advance(1000_ms);
    EXPECT_EQ(clip.position(), (Point{9, 160}));
    EXPECT_THAT(events, ElementsAre("done@1000"));
}

TEST_F(Timing, ATweenRepeatsAndHidesItsNodeAtTheEnd) {
    // Two repeats make three runs of 100 ms after the delay, so the end is at 50 + 300 = 350 ms,
    // and `visible` changes only then.
    clip.tween({.alpha = 0, .visible = false}, 100_ms,
               {.delay = 50_ms,
                .repeat = 2,
                .on_start = note("start"),
                .on_repeat = note("again"),
                .on_complete = note("end")});
    stage.advance(349_ms);
    EXPECT_TRUE(clip.visible);
    stage.advance(1_ms);
    EXPECT_FALSE(clip.visible);
    EXPECT_THAT(events, ElementsAre("start@50", "again@150", "again@250", "end@350"));
    EXPECT_FALSE(stage.clock().next_due());
}

TEST_F(Timing, MovementSettlesWhenTheLastTweenThatEndsHasEnded) {
    clip.place("throb").tween({.scale = 1.1}, 600_ms, {.repeat = TweenOptions::kForever, .yoyo = true});
    EXPECT_FALSE(stage.clock().settles_at()) << "what throbs never settles, and is not waited for";
    clip.tween({.alpha = 0}, 100_ms, {.delay = 50_ms, .repeat = 2});
    // A moment on the clock, not a time left: it is still 350 ms after 200 ms have passed.
    EXPECT_EQ(stage.clock().settles_at(), 350_ms);
    stage.advance(200_ms);
    EXPECT_EQ(stage.clock().settles_at(), 350_ms);
    stage.advance(150_ms);
    EXPECT_FALSE(stage.clock().settles_at());
}

TEST_F(Timing, EverythingEndsWithItsClipEvenOneThatRemovesItself) {
    Clip& scene = clip.place<Clip>("scene");
    Node& child = scene.place("child");
    // `child` dangles once the scene is gone, so its end is checked through the weak handle.
    const Weak<Node> handle = child;
    child.every(30_ms, note("tick"));
    child.tween({.x = 5}, 500_ms, {.on_complete = note("tween")});
    // The scene goes at 50 ms, between the ticks due at 30 and 60 ms, so one tick is heard.
    scene.add_script(2, [&] { scene.remove(); });
    scene.add_script(2, [&] { scene.after(1_ms, note("late")); });
    scene.add_script(3, note("frame"));
    scene.tplay(50);
    stage.advance(1000_ms);
    EXPECT_THAT(events, ElementsAre("tick@30"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(stage.clock().next_due());
}

}  // namespace
}  // namespace tefo
