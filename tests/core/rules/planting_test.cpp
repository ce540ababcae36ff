/*
 * Checks the planting work from the first press to the recorded points. planting_figures describes
 * a crop's row, PlantingWork takes one operation per press and answers done, miss or ignored, and
 * judge_planting turns the counts into a result that record_planting writes to the state. Crops
 * without figures give an empty result, so value() is called for the other six.
 */
#include "core/rules/planting.h"

#include <gtest/gtest.h>

namespace tefo {
namespace {

using enum Operation;
using enum PlantingWork::Outcome;

/// Returns the presses that it took.
int work_row(PlantingWork& work) {
    int presses = 0;
    // now_com is the operation that is due, so no press here is a miss, and a change of dan_n ends
    // the row. The loop relies on the presses moving the work forward; it would not end otherwise.
    for (const int row = work.dan_n; work.dan_n == row; ++presses) work.press(work.now_com);
    return presses;
}

TEST(PlantingRules, EachCropsRowTakesItsPressesAndCountsItsPlants) {
    // Cabbage takes dig, set and fill for 5 plants and 4 spaces in each of the 4 gaps: 15 + 16 =
    // 31. Carrot takes two spaces and a pull for each of 10 plants, which makes 30.
    for (const auto& [vegeNo, presses, counted] : {std::tuple{kPotato, 23, 5},
                                                   {kCabbage, 31, 5},
                                                   {kCarrot, 30, 10},
                                                   {kTomato, 17, 3},
                                                   {kBulbOnion, 66, 10},
                                                   {kKale, 17, 3}}) {
        PlantingWork work{planting_figures(vegeNo).value(), false};
        EXPECT_EQ(work_row(work), presses) << vegeNo;
        EXPECT_EQ(work.ok_count, counted) << vegeNo;
    }
    for (const int vegeNo : {kPassionFruit, kFrenchBean, kCowpea, kCoffee}) EXPECT_FALSE(planting_figures(vegeNo));
}

TEST(PlantingRules, AMissStartsTheSpacingAgain) {
    PlantingWork work{planting_figures(kCabbage).value(), false};
    // Work has not begun, so this press is passed over and does not add to miss_count.
    EXPECT_EQ(work.press(space), ignored);
    for (const Operation operation : {dig, set, fill, space, space}) EXPECT_EQ(work.press(operation), done);
    // The miss drops the two spaces already made, so four are due again below and a fifth is one
    // too many.
    EXPECT_EQ(work.press(set), miss);
    for (int press = 0; press < 4; ++press) EXPECT_EQ(work.press(space), done);
    EXPECT_EQ(work.press(space), miss);
    EXPECT_EQ(work.miss_count, 2);
}

TEST(PlantingRules, AMissInThinningKeepsTheMark) {
    PlantingWork work{planting_figures(kCarrot).value(), false};
    work.press(space);
    // The pull comes one space early. The first space still counts, so a single further one is
    // enough.
    EXPECT_EQ(work.press(pull), miss);
    work.press(space);
    EXPECT_EQ(work.press(pull), done);
}

TEST(PlantingRules, AFullFieldForgivesOnlyTheStartOfTheNextRow) {
    for (const auto& [vegeNo, operation, outcome] : {std::tuple{kPotato, dig, ignored},
                                                     {kPotato, space, ignored},
                                                     {kPotato, set, miss},
                                                     {kKale, fill, miss},
                                                     {kCarrot, space, ignored},
                                                     {kCarrot, pull, miss}}) {
        PlantingWork work{planting_figures(vegeNo).value(), false};
        for (int row = 0; row < 3; ++row) work_row(work);
        EXPECT_EQ(work.press(operation), outcome) << vegeNo;
    }
}

TEST(PlantingRules, ThePartnerGivesTime) {
    // On route 1 with wife_join 1 and a fifth answer of 1, the sixth answer sets the limit at 40,
    // 50 or 60. A fifth answer of 2 brings it down to 35, and wife_join 0 or route 4 leaves 30.
    for (const auto& [route, fifth, sixth, wife_join, limit] : {std::array{1, 1, 1, 1, 40},
                                                                {1, 1, 2, 1, 50},
                                                                {1, 1, 3, 1, 60},
                                                                {1, 2, 3, 1, 35},
                                                                {1, 2, 0, 0, 30},
                                                                {4, 1, 3, 1, 30}}) {
        GameState state;
        state.route_type = route;
        state.quiz_ans = {0, 0, 0, 0, fifth, sixth};
        state.wife_join = wife_join;
        EXPECT_EQ(planting_time_limit(state), limit);
    }
}

TEST(PlantingRules, TheResultSetsTheFactorAndThePoints) {
    struct Case {
        int ok, misses, target, score;
        double factor;
        int grade, motivation, cultivation;
    };
    // The score is ok less misses over the target, kept within 0 to 100: (15 - 1) / 20 gives 70.
    // The factor is 0.9 plus 0.15 times the unrounded share, so 10 of 15 gives 1 although the
    // score reads 67. A target of 0 gives the same figures as that row.
    for (const Case& c : {Case{20, 0, 20, 100, 1.05, 3, 5, 2},
                          {13, 0, 20, 65, 0.9975, 1, 0, 0},
                          {15, 1, 20, 70, 1.005, 2, 5, 1},
                          {10, 0, 15, 67, 1, 2, 5, 1},
                          {2, 9, 15, 0, 0.9, 1, 0, 0},
                          {40, 0, 15, 100, 1.05, 3, 5, 2},
                          {3, 0, 0, 67, 1, 2, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.ok << " of " << c.target);
        GameState state;
        state.shuukai = 2;
        // Starting at 5 makes it visible that grade 1 takes the motivation points away.
        state.root_check2[kPlantingScene] = 5;
        const PlantingResult result = judge_planting(c.ok, c.misses, c.target);
        record_planting(state, result);
        EXPECT_EQ(result.score, c.score);
        EXPECT_EQ(result.grade, c.grade);
        EXPECT_DOUBLE_EQ(state.sakuzuke_point, c.factor);
        EXPECT_EQ(state.root_check2[kPlantingScene], c.motivation);
        EXPECT_EQ(state.cultivation2[kPlantingScene], c.cultivation);
    }
}

}  // namespace
}  // namespace tefo
