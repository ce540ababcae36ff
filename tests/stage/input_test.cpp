/*
 * Sends raw input events to a stage and checks which node answers. The pointer tests share a
 * button in a group and count its clicks; the text tests place a field of at most four characters
 * and read its value after each step. Typed text reaches the field without a press on it first.
 */
#include <gmock/gmock.h>

#include "stage/input_field.h"
#include "stage/stage.h"

namespace tefo {
namespace {

using Kind = InputEvent::Kind;

struct Input : testing::Test {
    Input() {
        button.on_click = [this] { ++clicks; };
    }

    /// How many clicks the button got from it.
    int gesture(Point down, Point up) {
        // Starting from zero makes each result that of one gesture, so a test can chain several.
        clicks = 0;
        stage.handle({Kind::press, down});
        stage.handle({Kind::release, up});
        return clicks;
    }
    int tap(Point at) { return gesture(at, at); }

    Stage stage;
    // With the group at (100, 100), the button covers x 100 to 300 and y 100 to 200 on the stage.
    Node& group = stage.top().place("group", {100, 100});
    Box& button = group.place<Box>("button", {}, Size{200, 100}, BoxStyle{});
    int clicks = 0;
};

TEST_F(Input, AClickIsAPressAndAReleaseOnTheSameNode) {
    EXPECT_EQ(tap({150, 150}), 1);
    EXPECT_EQ(gesture({150, 150}, {900, 150}), 0);
    EXPECT_EQ(gesture({900, 150}, {150, 150}), 0);
    group.set({.scale = 2, .rotation = 90});
    EXPECT_EQ(tap({150, 150}), 0);
    // Scaled and turned, a button point (x, y) lands at (100 - 2y, 100 + 2x), so (50, 450) is its
    // point (175, 25), while (150, 150) now lies outside.
    EXPECT_EQ(tap({50, 450}), 1);
}

TEST_F(Input, CoversMasksAndDisabledGroupsKeepPressesOff) {
    Box& sheet = stage.top().place<Box>("sheet", {}, kStage.size(), BoxStyle{});
    EXPECT_EQ(tap({150, 150}), 1) << "a mere picture lets presses through";
    sheet.covers = true;
    EXPECT_EQ(tap({150, 150}), 0);
    sheet.visible = false;
    // The mask is in the group's own coordinates: it leaves stage x 100 to 120, so 110 hits and
    // 150 misses.
    group.mask = Rect{0, 0, 20, 100};
    EXPECT_EQ(tap({150, 150}), 0);
    EXPECT_EQ(tap({110, 150}), 1);
    group.enabled = false;
    EXPECT_EQ(tap({110, 150}), 0);
}

TEST_F(Input, ANodeThatGoesWhilePressedGetsNoClick) {
    // The handler destroys the button it belongs to, so the release must not reach for the pressed
    // node.
    button.on_press = [this] { group.remove(); };
    EXPECT_EQ(tap({150, 150}), 0);
}

TEST_F(Input, TheFieldCountsCharactersAndHoldsBackUnfinishedText) {
    InputField& field = stage.top().place<InputField>("name", {}, Size{600, 100}, 4U, TextStyle{});
    // The tab and the byte that is not UTF-8 are dropped, and the letter beside them is kept.
    stage.handle({Kind::typed, {}, "é\t\xFF"});
    stage.handle({Kind::composing, {}, "やま"});
    // While text is being composed, a backspace leaves the finished value alone.
    stage.handle({Kind::backspace});
    EXPECT_EQ(field.value(), "é");
    stage.handle({Kind::typed, {}, "山田太郎"});
    EXPECT_EQ(field.value(), "é山田太");
    stage.handle({Kind::backspace});
    EXPECT_EQ(field.value(), "é山田");
}

TEST_F(Input, TheFieldTakesWholeLettersUpToItsMostAndSaysWhatItLeavesOut) {
    InputField& field = stage.top().place<InputField>("name", {}, Size{600, 100}, 4U, TextStyle{});
    int refusals = 0;
    field.on_refused = [&refusals] { ++refusals; };
    struct Case {
        std::string typed, value;
        bool refused;
    };
    for (const Case& c : std::vector<Case>{{"Zoe", "Zoe", false},
                                           {"\u0301", "Zoe\u0301", false},
                                           {"\u200D", "Zoe\u0301", true},
                                           {"\u00AD\u200B\u2060\uFEFF\u200E", "Zoe\u0301", true},
                                           {"y\u0308", "Zoe\u0301y\u0308", false},
                                           {"\u0301", "Zoe\u0301y\u0308\u0301", false},
                                           {"e\u0301", "Zoe\u0301y\u0308\u0301", true},
                                           {"x", "Zoe\u0301y\u0308\u0301", true}}) {
        refusals = 0;
        stage.handle({Kind::typed, {}, c.typed});
        EXPECT_EQ(field.value(), c.value) << c.typed;
        // One event gives one refusal at most, even when it holds five invisible characters.
        EXPECT_EQ(refusals, c.refused ? 1 : 0) << c.typed;
    }
    // A backspace takes a letter with all its marks: the first removes y and both of its marks.
    for (const char* left : {"Zoe\u0301", "Zo", "Z", ""}) {
        stage.handle({Kind::backspace});
        EXPECT_EQ(field.value(), left);
    }
    stage.handle({Kind::typed, {}, "Ama\u200Dl"});
    stage.handle({Kind::backspace});
    EXPECT_EQ(field.value(), "Ama") << "a joiner typed with the letters is left out too";
}

}  // namespace
}  // namespace tefo
