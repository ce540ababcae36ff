/*
 * Takes a new player from the first screen to the first scene of the season: language, farmer
 * type, name, introduction and the door. Complete starts are played with play_opening() and a
 * Plan, while the tests of a single step open its scene directly from saved values. Some checks
 * look into the clip's tree of nodes for positions and labels that the game state doesn't hold.
 * Many of them depend on exact waits, so their steps can't be reordered or stretched freely.
 */
#include <fmt/format.h>

#include <set>

#include "support/playtest.h"
#include "ui/bubble.h"

namespace tefo {
namespace {

using testing::HasSubstr;

// Indexed by route - 1: route 1 begins at p1_8_0m and route 4 at p1_17_0.
constexpr std::array kFirstScenes{SceneLabel::p1_8_0m, SceneLabel::p1_8_0n, SceneLabel::p1_8_0c, SceneLabel::p1_17_0};

/// The first node of a kind under `node`, with a name, if one is given.
template <typename Kind>
const Kind* find_under(const Node& node, std::string_view name = {}) {
    // Tests the node itself first, then searches its children depth first, so a parent wins over
    // its descendants. The cast gives null for another kind, and an empty name accepts a node of
    // that kind whatever it is called. The pointer belongs to the tree and holds as long as the
    // node does.
    if (const auto* found = dynamic_cast<const Kind*>(&node); found && (name.empty() || node.name() == name))
        return found;
    for (const auto& child : node.children()) {
        if (const Kind* found = find_under<Kind>(*child, name)) return found;
    }
    return nullptr;
}

// Relies on the order of SceneLabel and stops at the label or beyond it: route 4 ends at p1_17_0
// although p1_8_0m was asked for.
void play_until_scene(Playtest& play, const Plan& plan, SceneLabel label) {
    while (play.scene() < label) play_opening(play, plan);
}

// The three numbers are the index of the language, the farmer type and the route.
class FirstStart : public testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(FirstStart, ReachesTheSeasonByTapsAlone) {
    const auto [language, type, route] = GetParam();
    Playtest play{{.language = ""}};
    play_until_scene(play, {.language = kLanguageWords.at(language), .farmers_type = type, .routes = {route, 1}},
                     SceneLabel::p1_8_0m);
    EXPECT_EQ(play.scene(), kFirstScenes.at(route - 1));
    EXPECT_EQ(play.game().farmers_type, type);
    EXPECT_EQ(play.game().farmers_name, "Ada");
    EXPECT_EQ(play.game().einou_kenshuu, route == 1 ? 1 : 0);
    EXPECT_GT(play.game().money, 0);
}

// Range leaves out its upper end, so the languages are 0 to 3 and the types and routes 1 to 4,
// which makes 4 x 4 x 4 = 64 starts.
INSTANTIATE_TEST_SUITE_P(Opening, FirstStart,
                         testing::Combine(testing::Range(0, 4), testing::Range(1, 5), testing::Range(1, 5)));

TEST(TypeSelection, TheLastCardPressedWins) {
    Playtest play;
    play_until_scene(play, {}, SceneLabel::p0_2);
    EXPECT_EQ(play.game().farmers_type, 0);
    play.tap("main.fam3");
    play.tap("main.fam1");
    // Gives the first card time to withdraw its OK; from then on the button of card 1 is the one
    // that counts.
    play.wait(1000_ms);
    EXPECT_FALSE(play.offers("main.ok_btn3"));
    play.tap("main.ok_btn1");
    play.play_to(SceneLabel::p0_3);
    EXPECT_EQ(play.game().farmers_type, kYouths);
}

TEST(NameEntry, RefusesBlanksAndANameInUseAndShowsTheRestAsTyped) {
    Playtest play{SceneLabel::p0_5};
    // Leaving a game in progress stores it, and that puts the name Ada in use for the new game
    // that follows.
    play.tap("end_btn");
    play_until_scene(play, {}, SceneLabel::p0_3);
    const auto retype = [&](const std::string& name) {
        play.tap("main.txt");
        // A name has at most sixteen letters, so sixteen presses clear even a full field; further
        // ones on an empty field do no harm.
        for (int i = 0; i < 16; ++i) play.send({InputEvent::Kind::backspace});
        play.type(name);
    };
    // An ideographic space, a no-break space and a tab are blank too, so a name made of them gets
    // no OK.
    retype(" \u3000\u00A0\t");
    EXPECT_FALSE(play.offers("main.ok_btn"));

    retype("Ada");
    play.tap("main.ok_btn");
    play.tap("main.errmes.ok_btn3");
    EXPECT_EQ(play.clip().label(), "enter");

    retype("<b>&{}\tあいうえおかきくけこさし");
    play.tap("main.ok_btn");
    play.play_until([&] { return play.scene() == SceneLabel::p0_4 && play.waiting(); });
    play.watch(500_ms);
    // The tab is dropped, and the six signs before it leave room for ten of the twelve kana, so
    // the last two are cut. The signs that look like markup must be shown as typed.
    EXPECT_EQ(play.game().farmers_name, "<b>&{}あいうえおかきくけこ");
    EXPECT_THAT(play.text(), HasSubstr(play.game().farmers_name));
}

// Unlike find_under(), this never returns the node it starts from and accepts a node of whatever
// kind. It returns null when nothing has the name, so a caller that dereferences the result at
// once relies on the node being there.
const Node* named(const Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (const Node* found = named(*child, name)) return found;
    }
    return nullptr;
}

TEST(NameEntry, RefusesWhatNoFontCanDrawAndRubsOutWholeCharacters) {
    Playtest play{SceneLabel::p0_3};
    play.tap("main.txt");
    // A reference into the live scene, so hint.x gives the current place at each check, while rest
    // keeps the place before the typing.
    const Node& hint = *named(play.clip(), "name_nyuryoku");
    const double rest = hint.x;
    play.type("Jos\u00E9 ");
    play.watch(500_ms);
    EXPECT_EQ(hint.x, rest);
    // The emoji is refused and the M after it is taken. The hint has moved 20 ms after the refusal
    // and is back in its place 500 ms later.
    play.type("\U0001F955M");
    play.wait(20_ms);
    EXPECT_NE(hint.x, rest) << "the hint under the field points to what it takes";
    play.watch(500_ms);
    EXPECT_EQ(play.text("main.txt"), "Jos\u00E9 M");
    EXPECT_EQ(hint.x, rest);

    // An e with a combining accent is two code points but one letter, so the first backspace
    // removes both; the next ones remove the M and the space.
    play.type("e\u0301");
    for (const char* left : {"Jos\u00E9 M", "Jos\u00E9 ", "Jos\u00E9"}) {
        play.send({InputEvent::Kind::backspace});
        EXPECT_EQ(play.text("main.txt"), left);
    }
}

TEST(NameEntry, TakesSixteenWholeLettersAndPointsToTheHintWhenTheNameIsFull) {
    Playtest play{SceneLabel::p0_3};
    play.tap("main.txt");
    const Node& hint = *named(play.clip(), "name_nyuryoku");
    const double rest = hint.x;
    const std::string fifteen = "Marie-Th\u00E9r\u00E8se R";
    // Fifteen letters and the accented e make sixteen. Counted in code points they would be
    // seventeen and in bytes more still, so a limit on either would cut the name. The s is then
    // one letter too many.
    play.type(fifteen + "e\u0301");
    play.watch(500_ms);
    EXPECT_EQ(play.text("main.txt"), fifteen + "e\u0301");
    EXPECT_EQ(hint.x, rest);
    play.type("s");
    play.wait(20_ms);
    EXPECT_NE(hint.x, rest) << "the name is full";
    play.watch(500_ms);
    EXPECT_EQ(play.text("main.txt"), fifteen + "e\u0301");
}

TEST(Introduction, TheYouthsHenNeverDoesOneThingTwiceRunningAndTakesItsTimeOverEach) {
    for (int type = kYouths; type <= kSeniors; ++type) {
        Playtest play{SceneLabel::p0_4, {{"farmers_type", std::to_string(type)}}};
        // The cast of a null pointer is null again, so a missing node and one that is no Clip end
        // in the same check below.
        const auto* hen = dynamic_cast<const Clip*>(named(play.clip(), "omake"));
        ASSERT_EQ(hen != nullptr, type == kYouths) << "only the Youths' young wife has her hen";
        if (hen == nullptr) continue;
        const std::string first = hen->label();
        EXPECT_NE(first, "r0");
        while (hen->label() == first) play.wait(10_ms);
        // From here on, half-way through each segment and again just before it ends.
        std::vector<std::string> segments{first};
        for (int segment = 0; segment < 20; ++segment) {
            // The waits add up to 1100 + 1050 + 50 = 2200 ms, one segment. The label is read in
            // the middle and again 50 ms before the end, which also leaves room for the start,
            // found in steps of 10 ms.
            play.wait(1100_ms);
            segments.push_back(hen->label());
            play.wait(1050_ms);
            EXPECT_EQ(hen->label(), segments.back()) << "2.2 s a segment";
            play.wait(50_ms);
        }
        for (std::size_t i = 1; i < segments.size(); ++i) EXPECT_NE(segments[i], segments[i - 1]) << i;
        // Over the 21 labels recorded the hen must have shown five different ones.
        EXPECT_EQ(std::set(segments.begin(), segments.end()).size(), 5U);
    }
}

TEST(Introduction, EachHouseholdHasItsOwnLinesAndAnyPartCanBeSeenAgain) {
    // take_cues() empties the list, so the second count covers the replay alone.
    const auto count_lines = [](Playtest& play) { return std::ranges::count(play.take_cues(), "sound:p2"); };
    // One number per type, at type - 1. For the first type 12 lines are heard in the whole
    // introduction and 9 from the farm on, so the replay leaves out 3.
    constexpr std::array kLines{12, 15, 17, 17};
    constexpr std::array kLinesFromTheFarmOn{9, 9, 12, 13};
    for (int type = kYouths; type <= kSeniors; ++type) {
        Playtest play{SceneLabel::p0_4, {{"farmers_type", std::to_string(type)}}};
        play.await("main.main.next_btn");
        EXPECT_EQ(count_lines(play), kLines.at(type - 1));
        const GameState after_first_pass = play.game();
        EXPECT_GT(after_first_pass.bak_motivation_skill, 0);

        play.wait(3000_ms);
        play.tap("main.main.tomei_btn_2");
        play.play_until([&] { return play.offers("main.main.com1"); });
        play.wait(2000_ms);
        play.play_until([&] { return !play.waiting() && play.offers("main.main.com1"); });
        EXPECT_EQ(count_lines(play), kLinesFromTheFarmOn.at(type - 1));
        // The first pass has already given its motivation; seeing a part again must not give it a
        // second time or change anything else in the game.
        EXPECT_EQ(play.game(), after_first_pass);
    }
}

TEST(Introduction, AGreetingWithTheLongestNameStaysOffTheFarmersChest) {
    for (int type = kYouths; type <= kSeniors; ++type) {
        Playtest play{SceneLabel::p0_4,
                      {{"farmers_type", std::to_string(type)}, {"farmers_name", "ああああああああああああああああ"}},
                      {.language = "jp"}};
        play.play_until([&] { return play.waiting(); });
        play.watch(500_ms);
        const auto* farmer = find_under<Figure>(play.clip(), "man");
        const auto* bubble = find_under<Bubble>(play.clip());
        ASSERT_TRUE(farmer && bubble) << type;
        const Rect head = farmer->head();
        // The chest is taken as the area right under the head, as wide as the head and twice as
        // high: a head 50 high that ends at 200 gives a chest from 200 to 300.
        const Rect chest{head.x, head.bottom(), head.w, 2 * head.h};
        // The bubble's bounds are in its own coordinates and have to be brought to the stage
        // before the two areas can be compared.
        EXPECT_TRUE(bubble->to_stage()(bubble->bounds()).overlap(chest).empty()) << type;
    }
}

TEST(DoorWalk, GoesInByItselfOrSoonAfterAPress) {
    for (const bool pressed : {false, true}) {
        Playtest play{SceneLabel::p0_7, {{"route_type", "2"}, {"aisatu_dt", "0,1,0,1,0,1,0"}}};
        play.wait(4900_ms);
        // The door can be pressed from 5.0 s on. Unpressed, it opens 3.8 s later; pressed, 0.8 s
        // after the tap. Both moments are held to 10 ms, with the old scene still there just
        // before.
        EXPECT_FALSE(play.offers("main.door_btn"));
        play.wait(100_ms);
        if (pressed) play.tap("main.door_btn");
        play.wait(pressed ? 790_ms : 3790_ms);
        EXPECT_EQ(play.scene(), SceneLabel::p0_7);
        play.wait(10_ms);
        EXPECT_EQ(play.scene(), SceneLabel::p1_8_0n);
        EXPECT_EQ(play.game().aisatu_cu, 7);
        // Each of the seven entries has gone up by one, from 0 to 1 or from 1 to 2, and aisatu_cu
        // counts all seven.
        EXPECT_THAT(play.game().aisatu_dt, testing::ElementsAre(1, 2, 1, 2, 1, 2, 1));
    }
}

}  // namespace
}  // namespace tefo
