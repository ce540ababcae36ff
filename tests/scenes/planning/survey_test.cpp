/*
 * Plays the survey part of the game from saved values and checks it from outside: the tests tap
 * nodes by path, let time pass, then read back game state, shown text or positions on the stage.
 * The street tests share an order of calls, enter_street before visit, because the stalls can only
 * be reached once the opening is dismissed. The report and graph tests start at later scenes and
 * supply the chosen crops through the save. The rule functions stall_talk, survey_report and
 * graph_bars are also called directly, to compare them with tables or with what is drawn.
 */
#include "core/rules/survey.h"

#include <fmt/format.h>

#include "platform/snapshot.h"

#include "support/playtest.h"

namespace tefo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Six answers in a fixed order: the second holds the topics and the fourth the aim, as the report
// table further down fills them in. Tests that need another outcome change one of these two.
const SaveValues kAllRight{{"quiz_ans", "3,12300,12300,1,1,3"}};

// The path of a stall's button; crop 4 gives main.shops.sel_shop_btn_4. Appending ".name" reaches
// the label inside it.
std::string stall(int vegeNo) {
    return fmt::format("main.shops.sel_shop_btn_{}", vegeNo);
}

// Searches depth first and tests the node itself before its children, so the first match in tree
// order wins when a name occurs twice. The result points into the tree and is null when nothing
// matches.
const Node* find_named(const Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = find_named(*child, name)) return found;
    }
    return nullptr;
}

/// Where the first line of a talk at a stall stands, on the stage.
constexpr double kFirstLineTop = 196 + 30;

/// The top of a line of the talk at the stall, on the stage.
double top_of_line(const Playtest& play, int number) {
    const Node* line = find_named(play.clip(), fmt::format("line{}", number));
    // A line that is not in the clip gives -1, far from any expected top, so the comparison in the
    // test fails instead of a null pointer being followed.
    if (line == nullptr) return -1;
    const Node* box = find_named(*line, "box");
    // Bounds are in the box's own coordinates; to_stage makes them comparable with kFirstLineTop
    // however far the talk has scrolled.
    return box->to_stage()(box->bounds()).y;
}

void enter_street(Playtest& play) {
    play.tap("main.ok_btn");
    play.wait(1000_ms);
}

/// Walks the street from its left end until the stall is in view, and opens its talk to the last line.
void visit(Playtest& play, int vegeNo) {
    while (play.offers("main.houkou_L")) play.tap("main.houkou_L");
    // The opening wait lets the last step to the left finish before the stall is looked for. Being
    // offered is the loop's only exit condition, so the stall must still be open.
    for (play.wait(600_ms); !play.offers(stall(vegeNo)); play.wait(600_ms)) play.tap("main.houkou_R");
    play.tap(stall(vegeNo));
    // Long enough for the member's walk and for the talk to open; callers use the talk straight
    // afterwards.
    play.watch(7000_ms);
}

TEST(Survey, TheQuizDecidesWhatIsHeardWhatItEarnsAndWhatIsSaidAfter) {
    struct Case {
        std::string quiz_ans;
        std::vector<int> lines_at_tomato;
        double motivation;
        std::string said;
    };
    for (const Case& expected : std::vector<Case>{
             {"3,12300,12300,1,1,3", {1, 2, 3, 4, 5, 6}, 4, "told us so much"},
             {"3,2340,12300,1,1,3", {1, 2, 5, 6}, 3, "told us so much"},
             {"3,10045,12300,1,1,3", {3, 4}, 2, "half empty"},
             {"3,12300,12300,2,1,3", {2}, 0, "made up our minds"},
             {"3,12300,12300,3,1,3", {2}, 0, "made up our minds"},
         }) {
        SCOPED_TRACE(expected.quiz_ans);
        Playtest play{SceneLabel::p1_12_1, {{"quiz_ans", expected.quiz_ans}, {"shuukai", "2"}}};
        std::vector<int> numbers;
        // Asks the rule directly before the scene is played, so a wrong selection of lines shows
        // up apart from a fault in the playing.
        for (const StallLine& line : stall_talk(play.off().core.data, play.game().quiz_ans, kTomato))
            numbers.push_back(line.number);
        EXPECT_EQ(numbers, expected.lines_at_tomato);

        play_scene(play, {});
        EXPECT_THAT(play.game().shop_vegetable, ElementsAre(kCarrot, kCabbage, kTomato, kPotato));
        EXPECT_EQ(play.game().root_check2[4], expected.motivation);
        // The division is in floating point, so a motivation of 3 gives 2 + 1.5 = 3.5 and not 3.
        EXPECT_EQ(play.game().management2[4], 2 + expected.motivation / 2);
        play.play_until([&] { return play.text("main.fuki").find(expected.said) != std::string::npos; }, expected.said);
    }
}

TEST(Survey, AStallThatTheStreetHasPassedIsGoneWhole) {
    Playtest play{SceneLabel::p1_12_1, kAllRight};
    enter_street(play);
    EXPECT_EQ(play.text(stall(kTomato) + ".name"), "Tomato");
    play.tap("main.houkou_R");
    play.watch(1000_ms);
    // Looks at the label inside the stall rather than the button, since a stall that merely
    // stopped taking taps would still show its name.
    EXPECT_EQ(play.text(stall(kTomato) + ".name"), "");
    EXPECT_EQ(play.text(stall(kPotato) + ".name"), "");
    EXPECT_EQ(play.text(stall(kBulbOnion) + ".name"), "Bulb onion");
}

TEST(Survey, SaysWhatToDoUntilAllFourHaveAsked) {
    Playtest play{SceneLabel::p1_12_1, kAllRight};
    EXPECT_EQ(play.text("main.prompt"), "");
    enter_street(play);
    const std::string prompt = "Choose a stall for the one whose turn it is.";
    EXPECT_EQ(play.text("main.prompt"), prompt);
    int sent = 0;
    for (const int vegeNo : {kTomato, kCabbage, kCarrot, kPotato}) {
        visit(play, vegeNo);
        EXPECT_EQ(play.text("main.prompt"), "") << "behind the talk";
        play.tap("main.line_cast.close_btn");
        play.watch(1500_ms);
        // The count goes up before it is compared: after the third stall 3 < 4 still expects the
        // prompt, after the fourth 4 < 4 is false and the line must be empty.
        EXPECT_EQ(play.text("main.prompt"), ++sent < 4 ? prompt : "") << sent;
    }
    EXPECT_THAT(play.text("main.com1"), HasSubstr("All four have asked"));
}

TEST(Survey, OneExportStallClosesTheOthersAndASecondLookCostsNoTurn) {
    // Played in French because the sign on the closed stall is checked by its French word.
    Playtest play{SceneLabel::p1_12_1, kAllRight, {.language = "fr"}};
    enter_street(play);
    visit(play, kPassionFruit);
    EXPECT_EQ(play.clip().label(), "pos2") << "a stall at the right edge is brought into view";
    // Leaves the talk by a tap on the stage instead of the close button used elsewhere.
    play.tap(Point{1800, 400});
    play.watch(1000_ms);
    EXPECT_FALSE(play.offers(stall(kFrenchBean)));
    EXPECT_THAT(play.text(stall(kFrenchBean)), HasSubstr("Fermé"));

    play.tap(stall(kPassionFruit));
    // No time passes between the tap and this check, so the talk has to be open at once.
    EXPECT_TRUE(play.offers("main.line_cast.close_btn")) << "without the walk";
    // The zeros show that the second look filled no further slot.
    EXPECT_THAT(play.game().shop_vegetable, ElementsAre(0, 0, kPassionFruit, 0));
}

TEST(Survey, TheTalkAtAStallIsRasterisedWhileTheMemberWalksUp) {
    Playtest play{SceneLabel::p1_12_1, kAllRight};
    enter_street(play);
    // One record per painted frame, keeping the pixels needed for that frame apart from those
    // prepared ahead of need.
    struct Seen {
        bool talk = false;
        double shown_pixels = 0;
        double ahead_pixels = 0;
        std::size_t upcoming = 0;
    };
    std::vector<Seen> frames;
    const auto rasterise = make_dry_run();
    Frame frame;
    // The hook paints each frame and adds up the area a rasteriser would have to fill, so the load
    // is measured in pixels and does not depend on the speed of the machine.
    play.on_frame = [&] {
        play.stage().paint(frame);
        Seen& seen = frames.emplace_back();
        for (const Rasterised& raster : rasterise(frame.items, frame.upcoming))
            (raster.ahead ? seen.ahead_pixels : seen.shown_pixels) += raster.pixels.w * raster.pixels.h;
        seen.upcoming = frame.upcoming.size();
        seen.talk = play.offers("main.line_cast.close_btn");
    };
    visit(play, kTomato);
    // The hook refers to locals declared after play, which are destroyed before it, so it is taken
    // off here. This also ends the record with the visit's last frame.
    play.on_frame = {};

    // The first frame that offers the close button counts as the opening; the frames before it are
    // the walk.
    const auto opened = std::ranges::find_if(frames, [](const Seen& seen) { return seen.talk; });
    ASSERT_NE(opened, frames.end());
    // The booth, the sheets and the trader at full size are 3.8 million pixels.
    double ahead = 0;
    for (auto before = frames.begin(); before != opened; ++before) {
        ahead += before->ahead_pixels;
        // With at most 250,000 pixels a frame, passing the 3.5 million required below takes at
        // least 15 frames, so the work cannot be bunched into a few of them.
        EXPECT_LE(before->ahead_pixels, 250'000) << "a few milliseconds a frame";
    }
    EXPECT_GT(ahead, 3.5e6);
    EXPECT_LT(opened->shown_pixels, 0.3e6) << "the talk opens without rasterising its backdrop";
    EXPECT_EQ(opened->upcoming, 0U) << "nothing is left waiting once the talk is open";
    EXPECT_EQ(frames.back().upcoming, 0U);
}

TEST(Survey, TheTalkScrollsByArrowsOnADesktopAndByDraggingOnAPhone) {
    for (const bool phone : {false, true}) {
        Playtest play{SceneLabel::p1_12_1, kAllRight, {.phone = phone}};
        enter_street(play);
        visit(play, kTomato);
        // The list counts from zero while the nodes count from one: lines[5] is the text of line6,
        // and lines[4] is the question before it.
        const auto& lines = play.off().core.data.crop(kTomato).line;
        const std::string first_line = lines[0];
        const std::string last_line = lines[5];
        const std::string its_question = lines[4];
        // The last line must start out of sight, or finding it after scrolling would prove
        // nothing.
        EXPECT_EQ(play.text("main.line_cast.line_in.line6"), "");
        EXPECT_EQ(play.offers("main.line_cast.houkou_D"), !phone);
        // Six lines need five steps; the two extra ones push against the end, where the talk has
        // to stop.
        for (int step = 0; step < 7; ++step) {
            if (phone) {
                play.send({InputEvent::Kind::press, {900, 1000}});
                play.send({InputEvent::Kind::move, {900, 300}});
                play.send({InputEvent::Kind::release, {900, 300}});
            } else {
                // Taps a fixed point because the arrow is withdrawn at the last line, while the
                // surplus steps still have to be sent.
                play.tap(Point{1630, 990});
            }
        }
        play.watch(1000_ms);
        // The last answer stands where the first line stood, and no further.
        const std::string shown = play.text("main.line_cast.line_in");
        EXPECT_THAT(shown, testing::StartsWith(last_line));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr(its_question)));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr(first_line)));
        EXPECT_NEAR(top_of_line(play, 6), kFirstLineTop, 1);
    }
}

TEST(Survey, EachLineOfTheTalkIsAStopOfTheDownArrow) {
    struct Case {
        std::string quiz_ans;
        std::vector<int> lines;
    };
    for (const Case& expected : std::vector<Case>{{"3,12300,12300,1,1,3", {1, 2, 3, 4, 5, 6}},
                                                  {"3,10045,12300,1,1,3", {3, 4}},
                                                  {"3,12300,12300,3,1,3", {2}}}) {
        SCOPED_TRACE(expected.quiz_ans);
        Playtest play{SceneLabel::p1_12_1, {{"quiz_ans", expected.quiz_ans}}};
        enter_street(play);
        visit(play, kTomato);
        for (const int line : expected.lines) {
            EXPECT_NEAR(top_of_line(play, line), kFirstLineTop, 1);
            EXPECT_EQ(play.offers("main.line_cast.houkou_D"), line != expected.lines.back());
            if (line != expected.lines.back()) play.tap("main.line_cast.houkou_D");
            play.watch(1000_ms);
        }
    }
}

TEST(SurveyReport, TheQuizAndTheExportAgentDecideEachText) {
    Playtest play;
    const GameData& data = play.off().core.data;
    struct Case {
        int topics, aim, met_agent, vegeNo;
        std::string text;
    };
    // Aim 3 gives the same general text even with the agent met. Under aim 2 kale without the
    // agent gets the no-exports text, while French bean with the agent and coffee without get
    // their own. Under aim 1 the topics pick the entry: for kale 2340 gives 0, 10045 gives 1, 2045
    // gives 2 and 345 gives 3.
    for (const Case& expected : std::vector<Case>{{12300, 3, 1, kPassionFruit, data.text("chousa_no_guarunteed")},
                                                  {12300, 2, 0, kKale, data.text("chousa_no_exports")},
                                                  {12300, 2, 1, kFrenchBean, data.crop(kFrenchBean).chousa[0]},
                                                  {12300, 1, 0, kFrenchBean, data.crop(kFrenchBean).chousa[1]},
                                                  {345, 2, 0, kCoffee, data.crop(kCoffee).chousa[0]},
                                                  {2340, 1, 0, kKale, data.crop(kKale).chousa[0]},
                                                  {10045, 1, 0, kKale, data.crop(kKale).chousa[1]},
                                                  {2045, 1, 0, kKale, data.crop(kKale).chousa[2]},
                                                  {345, 1, 0, kKale, data.crop(kKale).chousa[3]}}) {
        GameState game;
        game.quiz_ans = {3, expected.topics, 12300, expected.aim, 1, 3};
        game.business_meeting[kExportPartner] = expected.met_agent;
        // Without this, a text missing from the data would match an equally empty report and pass.
        EXPECT_NE(expected.text, "");
        EXPECT_EQ(survey_report(game, data, expected.vegeNo), expected.text);
    }
}

TEST(SurveyReport, EveryCropsFullReportFits) {
    for (const char* language : kLanguageWords) {
        // The three groups cover crops 1 to 10; 2 and 3 come round again only to fill the fourth
        // place.
        for (const char* crops : {"1,2,3,4", "5,6,7,8", "9,10,2,3"}) {
            // Copied afresh for each group, so one group's crops do not carry over into the next.
            SaveValues values = kAllRight;
            values.insert({{"shop_vegetable", crops}, {"business_meeting", "0,0,1,0,0,0,0"}});
            Playtest play{SceneLabel::p1_12_3, values, {.language = language}};
            play_scene(play, {});
        }
    }
}

TEST(SurveyReport, EachCropsNameStandsInItsPlateWithRoomAroundItsLetters) {
    // Less than this, and a name of two lines reads as pressed against the plate's rim.
    constexpr double kRoom = 6;
    for (const char* language : kLanguageWords) {
        for (const char* crops : {"1,2,3,4", "5,6,7,8", "9,10,2,3"}) {
            Playtest play{SceneLabel::p1_12_3, {{"shop_vegetable", crops}}, {.language = language}};
            play.wait(2000_ms);
            int names = 0;
            for (const ShownText& shown : play.texts()) {
                // Keeps only labels called name that lie under a crop node; other texts of the
                // scene are passed over.
                if (!shown.path.ends_with(".name") || shown.path.find(".crop") == std::string::npos) continue;
                const auto* name = dynamic_cast<const Text*>(node_at(play.off(), shown.path));
                ASSERT_NE(name, nullptr) << shown.path;
                // Measures the letters themselves and not the text's box, which could fit the
                // plate while the ink touches its rim.
                const Rect ink = name->to_stage()(name->block().ink());
                const Rect plate = name->parent()->to_stage()(name->parent()->bounds());
                // Growing by a negative amount shrinks the plate by kRoom, so containment also
                // demands the margin.
                EXPECT_TRUE(plate.grown(-kRoom).contains(ink)) << language << ' ' << shown.text;
                ++names;
            }
            // Guards the filter above: had it matched nothing, the loop would have checked nothing
            // and passed.
            EXPECT_EQ(names, 4) << language << ' ' << crops;
        }
    }
}

TEST(SurveyReport, TheNoteAndItsCloseButtonStayOnTheStageAndOffTheBoard) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p1_12_3, {{"shop_vegetable", "1,2,3,4"}}, {.language = language}};
        play.tap("main.tomei_card_btn1");
        play.wait(2000_ms);
        const Node* words = node_at(play.off(), "main.ex.ex.textbox");
        ASSERT_NE(words, nullptr);
        const Rect note = words->parent()->to_stage()(words->parent()->bounds());
        const Rect close = on_stage(play.off(), "main.ex.ex.close_btn");
        // The note must end at least 24 units above the bottom of the stage.
        EXPECT_LE(note.bottom(), kStage.h - 24) << language;
        EXPECT_TRUE(note.contains(close)) << language;
        EXPECT_TRUE(close.overlap(words->to_stage()(words->bounds())).empty()) << language;
        for (int member = 1; member <= 4; ++member) {
            const Rect price = on_stage(play.off(), fmt::format("main.market_price{}", member));
            EXPECT_TRUE(close.overlap(price).empty()) << language << " " << member;
        }
    }
}

TEST(SurveyReport, AfterNextTheCardsAreDeadAndOnlyWhatWasPickedIsDiscussed) {
    Playtest play{SceneLabel::p1_12_3, {{"quiz_ans", "3,12300,345,1,1,3"}, {"shop_vegetable", "2,3,4,5"}}};
    // The position is taken while the card is still live, so the same spot can be tapped after
    // NEXT has disabled it.
    const Point card = play.await("main.tomei_card_btn1").at;
    play.tap("main.next_btn");
    play.tap(card);
    EXPECT_EQ(play.clip().label(), "next_v2");
    // Empties the record of sounds, so that the final check counts only those made on the way to
    // the next scene.
    play.take_cues();
    play.play_to(SceneLabel::p1_12_4);
    EXPECT_THAT(play.take_cues(), ElementsAre("sound:p2", "sound:p2"));
}

TEST(ComparisonGraph, SortsTheBarsStablyAndOffersNextOnceAllThatWasPickedHasBeenSeen) {
    Playtest play{SceneLabel::p1_12_4, {{"quiz_ans", "3,12300,10045,1,1,3"}, {"shop_vegetable", "5,6,2,4"}}};
    std::vector<std::pair<int, int>> bars;
    for (const GraphBar& bar : graph_bars(play.game(), play.off().core.data, Category::cost))
        bars.emplace_back(bar.place, bar.blocks);
    // Entries stay in the order of the crops. Blocks 4, 9, 4 and 2 give places 1, 3, 2 and 0: the
    // shortest comes first, and the two crops with 4 keep their order as places 1 and 2.
    EXPECT_EQ(bars, (std::vector<std::pair<int, int>>{{1, 4}, {3, 9}, {2, 4}, {0, 2}}));

    play.tap("main.cate_btn22");
    play.wait(5000_ms);
    // Next is held back here because the second picked category has not been looked at yet.
    for (const char* absent : {"main.cate_btn21", "main.cate_btn24", "main.next_btn2"})
        EXPECT_FALSE(play.offers(absent));
    for (const char* resting : {"main.cate_btn21", "main.cate_btn24"})
        EXPECT_NE(play.text(resting), "") << "a category not offered is still in sight";
    play.tap("main.cate_btn23");
    // Pins the moment to the millisecond: nothing after 2999 ms, the button at 3000.
    play.wait(2999_ms);
    EXPECT_FALSE(play.offers("main.next_btn2"));
    play.wait(1_ms);
    EXPECT_TRUE(play.offers("main.next_btn2"));
}

TEST(ComparisonGraph, RingsTheBestCropWhicheverWayItsBarRuns) {
    Playtest play{SceneLabel::p1_12_4, {{"quiz_ans", "3,12300,10045,1,1,3"}, {"shop_vegetable", "5,6,2,4"}}};
    // Short is best for the cost, long for the price; the bars stand shortest first either way.
    for (const auto& [button, category, best_place] :
         {std::tuple{"main.cate_btn22", Category::cost, 0}, std::tuple{"main.cate_btn23", Category::price, 3}}) {
        play.tap(button);
        play.wait(3000_ms);
        const auto bars = graph_bars(play.game(), play.off().core.data, category);
        // Finds which crop holds the best place. For the cost that is index 3, and icons count
        // from one, so the ring belongs around vege24.
        const auto best = std::ranges::find(bars, best_place, &GraphBar::place) - bars.begin();
        const Node* ring = find_named(play.clip(), "best");
        const Node* icon = find_named(play.clip(), fmt::format("vege2{}", best + 1));
        ASSERT_TRUE(ring && icon) << button;
        EXPECT_TRUE(ring->to_stage()(ring->bounds()).contains(icon->to_stage()(icon->bounds()).centre())) << button;
    }
}

TEST(Survey, TheRoadToThePlanIsPlayedWithGoodAndBadAnswersInEveryLanguage) {
    int number = 0;
    for (const char* language : kLanguageWords) {
        for (const char* quiz_ans : {"3,12300,12300,1,1,3", "3,10045,345,1,2,1", "3,12300,12300,2,1,3"}) {
            // The counter runs on across languages: alone falls on the second set of answers in
            // each, while the phone falls on every odd run and so changes sides from one language
            // to the next.
            const bool alone = number % 3 == 1;
            Playtest play{SceneLabel::p1_12_0,
                          {{"quiz_ans", quiz_ans}, {"wife_join", alone ? "0" : "1"}},
                          {.language = language, .phone = number++ % 2 == 1}};
            while (play.scene() < SceneLabel::p1_14_0) play_scene(play, {});
            EXPECT_EQ(play.scene(), SceneLabel::p1_14_0);
        }
    }
}

}  // namespace
}  // namespace tefo
