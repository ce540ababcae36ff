/*
 * Plays the action plan at p1_14_1 and the in-field training at p1_7_1, which alternate until both
 * crops have been taught and the shop at p1_6_0 is reached. The number of visits in
 * training_vege_cu decides which crop comes up and what the plan offers. The helpers at the top
 * walk the node tree to judge what the calendars show, and the training tests also watch the
 * painted frames, the captions and the log.
 */
#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <pugixml.hpp>

#include "platform/log.h"
#include "platform/snapshot.h"
#include "scenes/planning/plan/tasks.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::HasSubstr;

/// How many of the calendars show that their months go on before and after those in sight.
std::pair<int, int> strips_going_on(const Node& node) {
    // A hidden node hides everything below it, so its whole branch counts as nothing.
    if (!node.visible) return {};
    // The comparisons give 0 or 1 for this node, and the children's counts are added. Two
    // calendars with months hidden on both sides give 2 and 2.
    std::pair<int, int> count{node.name() == "more_before", node.name() == "more_after"};
    for (const auto& child : node.children()) {
        const auto [before, after] = strips_going_on(*child);
        count.first += before;
        count.second += after;
    }
    return count;
}

/// The shown names of months that a fade at a calendar's edge lies over.
std::vector<std::string> months_under_a_fade(const Node& top) {
    // Fades and months are gathered in one walk and compared afterwards, because a fade may come
    // later in the tree than the month it covers.
    std::vector<Rect> fades;
    std::vector<const Text*> months;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.visible) return;
        if (node.name() == "more_before" || node.name() == "more_after")
            fades.push_back(node.to_stage()(node.bounds()));
        if (const auto* month = dynamic_cast<const Text*>(&node); month && node.name() == "month")
            months.push_back(month);
        for (const auto& child : node.children()) visit(*child);
    };
    visit(top);
    std::vector<std::string> faded;
    for (const Text* month : months) {
        // Measures the words themselves, not the node's box, so a wide box with short text does
        // not count as covered.
        const Rect ink = month->to_stage()(month->block().extent());
        for (const Rect& fade : fades) {
            if (!ink.overlap(fade).empty()) faded.push_back(month->block().plain_text());
        }
    }
    return faded;
}

TEST(ActionPlan, OffersWhatTheVisitsSoFarCallFor) {
    struct Case {
        bool repeated;
        int visits;
        bool explanation, next, comment;
        std::string crop;
    };
    // In the first pair 2,3 the crop that was not grown last season is taught first. With 2,3,3,8
    // that is potato; with 2,3,5,2 potato is the repeated one, so cabbage comes first. The
    // explanation is offered just on the visit with count 0.
    for (const Case& expected : std::vector<Case>{
             {false, 0, true, false, false, "Potato"},
             {false, 1, false, true, false, "Cabbage"},
             {false, 2, false, true, true, "Potato"},
             {true, 0, true, true, false, "Cabbage"},
             {true, 2, false, true, false, "Potato"},
             {true, 3, false, true, true, "Cabbage"},
         }) {
        SCOPED_TRACE(testing::Message() << expected.repeated << ' ' << expected.visits);
        Playtest play{SceneLabel::p1_14_1,
                      {{"shuukai", "2"},
                       {"use_vegetable", expected.repeated ? "2,3,5,2" : "2,3,3,8"},
                       {"training_vege_cu", std::to_string(expected.visits)}}};
        play.watch(3000_ms);
        // An ASSERT, because the tap after it depends on the button really being there.
        ASSERT_EQ(play.offers("main.panel_out_btn"), expected.explanation);
        if (expected.explanation) play.tap("main.panel_out_btn");
        play.watch(2000_ms);
        ASSERT_EQ(play.offers("main.com1"), expected.comment);
        if (expected.comment) play.tap("main.com1");
        play.wait(2000_ms);
        EXPECT_EQ(play.offers("main.next_btn"), expected.next);
        EXPECT_EQ(play.text("main.calender_fix2"), expected.crop);
        play.tap("main.click_btn");
        play.play_to(SceneLabel::p1_7_1);
        // The training that follows must teach the same crop that the plan has just shown.
        EXPECT_THAT(play.text("main.dam.title"), HasSubstr(expected.crop));
    }
}

TEST(ActionPlan, TheArrowMarksTheStartAndTheBestPriceAndTheEdgesShowWhereTheMonthsGoOn) {
    // Indexed by crop number less one, so crop 2 has its best price at position 6. A 0 matches no
    // position, as they run from 1 to 6, and such a crop gets no arrow but the one at the start.
    constexpr std::array kHarvestPosition{0, 6, 6, 5, 6, 5, 5, 6, 6, 0};
    for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
        // With one visit made, the plan shows the second crop, so the crop under test goes there.
        // The first is the next number, with 10 wrapping round to 1, so the two always differ.
        Playtest play{SceneLabel::p1_14_1,
                      {{"use_vegetable", fmt::format("{},{}", vegeNo % 10 + 1, vegeNo)}, {"training_vege_cu", "1"}},
                      {.language = kLanguageWords.at(vegeNo % 4)}};
        const Point forward = play.await("main.tomei_2_btn").at;
        // A press that is released 51 to the right of the button must not count as a click: the
        // loop below still expects to start at position 1.
        play.send({InputEvent::Kind::press, forward});
        play.send({InputEvent::Kind::release, forward + Point{51, 0}});
        for (int position = 1; position <= 6; ++position) {
            play.watch(600_ms);
            EXPECT_EQ(!play.text("main.yaji").empty(), position == 1 || position == kHarvestPosition.at(vegeNo - 1))
                << "crop " << vegeNo << " at " << position;
            EXPECT_EQ(play.offers("main.tomei_1_btn"), position > 1);
            // Both calendars move together: 0 and 2 at position 1, 2 and 2 in between, 2 and 0 at
            // position 6.
            EXPECT_EQ(strips_going_on(play.clip()), std::pair(position > 1 ? 2 : 0, position < 6 ? 2 : 0)) << position;
            EXPECT_THAT(months_under_a_fade(play.clip()), testing::IsEmpty()) << position;
            // Taps the point and not the path, so the last round can click on at position 6, where
            // the plan has to stay.
            play.tap(forward);
        }
        EXPECT_EQ(play.clip().label(), "pos6");
    }
}

TEST(InFieldTraining, TheHandbookNamesEachStepAsTheActionPlanDoes) {
    // The handbook heads its steps with the titles of the training file's rows, which the game itself never shows.
    for (const auto& [language, suffix] : {std::pair{"en", ""}, {"fr", "_fr"}, {"jp", "_jp"}, {"sp", "_sp"}}) {
        // Kept alive for the language it sets, in which look_of then gives the names.
        const Playtest play{{.language = language}};
        pugi::xml_document file;
        ASSERT_TRUE(file.load_file(fmt::format("{}/xml/InFieldTraining{}.xml", TEFO_SOURCE_DIR, suffix).c_str()));
        std::vector<std::string> titles;
        for (const pugi::xml_node row : file.child("ROWSET").children("ROW"))
            titles.emplace_back(row.child_value("FIELD1"));
        ASSERT_EQ(titles.size(), 8U);
        // The first two rows have no counterpart, so task 1 is compared with the third title. Task
        // 0 is left out.
        for (int task = 1; task < kTaskCount; ++task) {
            EXPECT_EQ(titles.at(task + 1), look_of(static_cast<Task>(task)).name.str()) << language;
        }
    }
}

TEST(InFieldTraining, BothCropsAreTaughtOnTheWayToTheShop) {
    for (const char* language : kLanguageWords) {
        Playtest play{
            SceneLabel::p1_14_0, {{"use_vegetable", "2,3,5,8"}}, {.language = language, .phone = language[0] == 'j'}};
        while (play.scene() != SceneLabel::p1_6_0) play_scene(play, {});
        // One visit for each of the two crops.
        EXPECT_EQ(play.game().training_vege_cu, 2);
        EXPECT_EQ(play.game().cultivation1[6], 3);
    }
}

TEST(InFieldTraining, EveryCaptionFits) {
    for (const char* language : kLanguageWords) {
        for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
            // The crop under test is put first, as that is the one taught while no visit has been
            // made.
            Playtest play{SceneLabel::p1_7_1, {{"use_vegetable", fmt::format("{},5", vegeNo)}}, {.language = language}};
            play_scene(play, {});
        }
    }
}

TEST(InFieldTraining, EachPhotographIsReadAndRasterisedWhileThePageBeforeIsRead) {
    Playtest play{SceneLabel::p1_7_1};
    // Made once and used for every frame, so that a picture rasterised ahead is known as such when
    // its page is shown.
    const auto rasterise = make_dry_run();
    Frame frame;
    int photographs_shown = 0;
    double ahead = 0;
    play.on_frame = [&] {
        play.stage().paint(frame);
        for (const Rasterised& raster : rasterise(frame.items, frame.upcoming)) {
            // The photograph fills its frame, and is larger than anything else on the page.
            if (raster.ahead) ahead += raster.pixels.w * raster.pixels.h;
            // Counts the large pictures that had to be rasterised in the very frame that shows
            // them, which is what the preparation is meant to avoid.
            if (!raster.ahead && raster.pixels.w >= 1120 && raster.pixels.h >= 630) ++photographs_shown;
        }
    };
    const Point button = play.await("main.cont_btn").at;
    play.wait(100_ms);
    EXPECT_EQ(photographs_shown, 3) << "the backdrop, the first photograph and its frame";
    for (int page = 2; page <= 7; ++page) {
        // The pause on each page is the time in which the next photograph can be made ready.
        play.wait(2000_ms);
        play.tap(button);
    }
    play.wait(2000_ms);
    // Still the 3 from the first page, after six page turns.
    EXPECT_EQ(photographs_shown, 3) << "no page turn rasterises its photograph";
    // Six photographs, for pages 2 to 7, of at least 1122 by 632 pixels each must have been done
    // ahead.
    EXPECT_GE(ahead, 6 * 1122 * 632);
}

TEST(InFieldTraining, FastClickingCannotRunPastTheMeter) {
    Playtest play{SceneLabel::p1_7_1};
    const Point button = play.await("main.cont_btn").at;
    // Taps one fixed point 60 times without waiting. The clip has to stop at frame 36 and still be
    // able to play on to the next scene.
    for (int click = 0; click < 60; ++click) play.tap(button);
    EXPECT_EQ(play.clip().frame(), 36);
    play.play_to(SceneLabel::p1_14_1);
    EXPECT_GT(play.game().bak_motivation_skill, 0);
}

TEST(InFieldTraining, APageWithADamagedPictureHasNoCaptionAndTheNextOneDoes) {
    const TempDir data;
    const std::filesystem::path source = TEFO_SOURCE_DIR;
    copy(source / "xml", data / "xml");
    std::filesystem::create_directory(data / "pict");
    for (const char* name : {"pict/demo_5_01.jpg", "pict/demo_5_03.jpg"}) copy(source / name, data / name);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the game reads the folder.
    std::ofstream{data / "pict/demo_5_02.jpg"} << "not a picture";

    Playtest play{SceneLabel::p1_7_1, {}, {.data = data.path()}};
    // Each tap turns to the next page: the second has the damaged picture, the third a good one,
    // and the fourth a picture that was never copied. A missing file must be treated like a
    // damaged one.
    for (const bool has_caption : {false, true, false}) {
        play.wait(1500_ms);
        play.tap("main.cont_btn");
        EXPECT_EQ(!play.text("main.dam.com_txt").empty(), has_caption);
    }
    // Two errors, as many as there were pages without a caption.
    EXPECT_EQ(log::take_errors().size(), 2U);
}

}  // namespace
}  // namespace tefo
