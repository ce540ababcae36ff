#include "core/rules/survey.h"

#include <fmt/format.h>

#include "support/playtest.h"

namespace tefo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const SaveValues kAllRight{{"quiz_ans", "3,12300,12300,1,1,3"}};

std::string stall(int vegeNo) {
    return fmt::format("main.shops.sel_shop_btn_{}", vegeNo);
}

void enter_street(Playtest& play) {
    play.tap("main.ok_btn");
    play.wait(1000_ms);
}

/// Walks the street from its left end until the stall is in view, and opens its talk to the last line.
void visit(Playtest& play, int vegeNo) {
    while (play.offers("main.houkou_L")) play.tap("main.houkou_L");
    for (play.wait(600_ms); !play.offers(stall(vegeNo)); play.wait(600_ms)) play.tap("main.houkou_R");
    play.tap(stall(vegeNo));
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
        for (const StallLine& line : stall_talk(play.off().core.data, play.game().quiz_ans, kTomato))
            numbers.push_back(line.number);
        EXPECT_EQ(numbers, expected.lines_at_tomato);

        play_scene(play, {});
        EXPECT_THAT(play.game().shop_vegetable, ElementsAre(kCarrot, kCabbage, kTomato, kPotato));
        EXPECT_EQ(play.game().root_check2[4], expected.motivation);
        EXPECT_EQ(play.game().management2[4], 2 + expected.motivation / 2);
        play.play_until([&] { return play.text("main.fuki").find(expected.said) != std::string::npos; }, expected.said);
    }
}

TEST(Survey, OneExportStallClosesTheOthersAndASecondLookCostsNoTurn) {
    Playtest play{SceneLabel::p1_12_1, kAllRight, {.language = "fr"}};
    enter_street(play);
    visit(play, kPassionFruit);
    EXPECT_EQ(play.clip().label(), "pos2") << "a stall at the right edge is brought into view";
    play.tap(Point{1800, 400});
    play.watch(1000_ms);
    EXPECT_FALSE(play.offers(stall(kFrenchBean)));
    EXPECT_THAT(play.text(stall(kFrenchBean)), HasSubstr("Fermé"));

    play.tap(stall(kPassionFruit));
    EXPECT_TRUE(play.offers("main.line_cast.close_btn")) << "without the walk";
    EXPECT_THAT(play.game().shop_vegetable, ElementsAre(0, 0, kPassionFruit, 0));
}

TEST(Survey, TheTalkScrollsByArrowsOnADesktopAndByDraggingOnAPhone) {
    for (const bool phone : {false, true}) {
        Playtest play{SceneLabel::p1_12_1, kAllRight, {.phone = phone}};
        enter_street(play);
        visit(play, kTomato);
        const std::string last_line = play.off().core.data.crop(kTomato).line[5];
        EXPECT_EQ(play.text("main.line_cast.line_in.line6"), "");
        EXPECT_EQ(play.offers("main.line_cast.houkou_D"), !phone);
        for (int step = 0; step < 7; ++step) {
            if (phone) {
                play.send({InputEvent::Kind::press, {900, 1000}});
                play.send({InputEvent::Kind::move, {900, 300}});
                play.send({InputEvent::Kind::release, {900, 300}});
            } else {
                play.tap(Point{1630, 990});
            }
        }
        play.watch(1000_ms);
        EXPECT_EQ(play.text("main.line_cast.line_in"), last_line);
    }
}

TEST(Survey, TheRoadToThePlanIsPlayedWithGoodAndBadAnswersInEveryLanguage) {
    int number = 0;
    for (const char* language : kLanguageWords) {
        for (const char* quiz_ans : {"3,12300,12300,1,1,3", "3,10045,345,1,2,1", "3,12300,12300,2,1,3"}) {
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
