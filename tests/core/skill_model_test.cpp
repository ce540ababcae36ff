/*
 * Checks how the points noted for each scene become the motivation, management and cultivation
 * skills, and how money at a season's end cuts them. Tests change the state or the balance data
 * directly and then have the skills worked out again, so each expected value follows from the
 * starting skills plus what was changed.
 */
#include "core/skill_model.h"

#include <vector>

#include "core_fixture.h"

namespace tefo {
namespace {

using namespace testing;

class SkillModel : public CoreTest {
protected:
    const Skills& computed(bool without_last_scene = false) {
        // The result is a reference into the core, so the next call changes what an earlier one
        // returned.
        core.calc_tefo_skill(without_last_scene);
        return core.skills;
    }
    SceneRecord& scene(int sceneNo) { return core.data.balance.scenes[sceneNo]; }
};

TEST_F(SkillModel, SkillPointsCountByTheAchievementRate) {
    scene(kMeetingScene).limit[0] = 10;
    core.set_skill_max(kMeetingScene, 1);
    EXPECT_DOUBLE_EQ(computed().motivation_skill, 5.24);
    EXPECT_DOUBLE_EQ(computed().management_skill, 2.524);

    // A limit of 0 counts as fully reached instead of being divided by, and cultivation rises from
    // 2 to 3. Negative points count as none, which leaves the starting 2.
    scene(kMeetingScene).limit[0] = 0;
    EXPECT_DOUBLE_EQ(computed().cultivation_skill, 3);
    state.root_check1[kMeetingScene] = -5;
    EXPECT_DOUBLE_EQ(computed().cultivation_skill, 2);
}

TEST_F(SkillModel, APerfectFirstSeasonGivesTheBalancedHearts) {
    // One row for each type of farmer, counted from 1, and one column for each scene up to the
    // sales.
    const std::vector<std::vector<int>> hearts{{2, 3, 4, 5, 8, 11, 12, 12, 13, 14, 17},
                                               {2, 3, 4, 5, 7, 10, 11, 11, 12, 13, 16},
                                               {3, 4, 5, 6, 8, 11, 12, 12, 13, 14, 17},
                                               {1, 2, 3, 4, 6, 9, 10, 10, 11, 12, 14}};
    for (int type = kYouths; type <= kSeniors; ++type) {
        core.new_game();
        state.farmers_type = type;
        std::vector<int> reached;
        for (int sceneNo = 0; sceneNo <= kSalesScene; ++sceneNo) {
            core.set_skill_max(sceneNo, 1);
            // Four different shops give 4 of the survey's 5 points.
            if (sceneNo == kSurveyScene) state.root_check1[sceneNo] = 4;
            reached.push_back(heart_level(computed().motivation_skill));
        }
        EXPECT_EQ(reached, hearts.at(type - 1)) << type;
        EXPECT_LT(core.skills.last_management_skill, core.skills.management_skill)
            << "the sales come after the harvest";
    }
}

TEST_F(SkillModel, LeavesOutOnlyTheLastSceneOfItsOwnSeason) {
    core.set_skill_max(kPlantingScene, 1);
    EXPECT_DOUBLE_EQ(computed(true).motivation_skill, 3);
    // Now the second season's planting is left out and the first's counts again: 3 + 2.24 = 5.24.
    core.set_skill_max(kPlantingScene, 2);
    core.set_bak_motivation_skill(true);
    EXPECT_DOUBLE_EQ(state.bak_motivation_skill2, 5.24);
    EXPECT_EQ(state.max_motivation, 2);
    core.set_bak_motivation_skill(false);
    EXPECT_EQ(state.bak_motivation_skill, 3);
    EXPECT_EQ(state.max_motivation, 0);
}

TEST_F(SkillModel, WhoeverTakesTheCourseLateLearnsAtTheFirstSeasonsRate) {
    struct Case {
        int first_route, second_route;
        double survey_points, gain;
    };
    // The full 1.12 needs route 1 in the second season and no survey on that route in the first;
    // points noted on route 3 do not count as one.
    const std::vector<Case> cases{{3, 1, 5, 1.12}, {1, 1, 0, 1.12}, {1, 1, 5, 0.56}, {3, 3, 0, 0.56}};
    for (const auto& [first_route, second_route, survey_points, gain] : cases) {
        state = {.farmers_name = "Ada", .route_type = second_route, .route_type1 = first_route};
        state.root_check1[kSurveyScene] = survey_points;
        // Only the difference is compared, so the survey's own points drop out.
        const double before = computed().motivation_skill;
        state.root_check2[kSalesScene] = 1;
        EXPECT_NEAR(computed().motivation_skill - before, gain, 1e-9) << first_route << second_route;
    }
}

TEST_F(SkillModel, HalfAPointDoesNotOpenTheSecondSeason) {
    core.data.balance.route_motivation[1] = 1;
    core.set_skill_max(kRouteStartScene, 2);
    EXPECT_EQ(state.root_check2[0], 0.5);
    EXPECT_EQ(computed().management_skill, 2);
}

TEST_F(SkillModel, OnlySpendingAboveTheReserveMakesUpForTheCut) {
    struct Case {
        double motivation, spent, kept, para2, capped;
    };
    // In the first row the cut takes 10 down to 8. Spent and kept make 130, so 30 of the spending
    // lies above a reserve of 100, and 30 / 20 gives 1.5 back.
    const std::vector<Case> cases{{10, 50, 80, 20, 9.5}, {10, 0, 300, 20, 8}, {10, 20, 101, 20, 9}, {10, 60, 40, 20, 8},
                                  {10, 300, 0, 20, 10},  {-2, 0, 0, 20, 0},   {10, 0, 300, 0, 10},  {10, 50, 0, 0, 8}};
    for (const auto& [motivation, spent, kept, para2, capped] : cases) {
        core.data.balance.para2 = para2;
        EXPECT_DOUBLE_EQ(motivation_cap(motivation, spent, kept, core.data.balance), capped) << spent << ' ' << kept;
    }
}

TEST_F(SkillModel, OnlyTheFirstCutScalesTheOtherSkills) {
    state.end_shop = state.end_money = {0, 0};
    state.root_check2[kHarvestScene] = 1;
    // Motivation is cut in both seasons, but management only once, from 2 to 1.6.
    EXPECT_DOUBLE_EQ(computed().motivation_skill, (3 * 0.8 + 0.56) * 0.8);
    EXPECT_DOUBLE_EQ(computed().management_skill, 1.6);

    // With no motivation to cut there is no ratio to scale by, and management keeps its 2.
    core.data.balance.farmers[kYouths].motivation.start = 0;
    EXPECT_EQ(computed().management_skill, 2);
}

TEST(HeartLevel, IsHalfTheMotivationFromOneToTwenty) {
    // Halves are rounded down, so 3.9 gives 1. The huge value must be capped before it becomes an
    // int, which could not hold it.
    const std::vector<std::pair<double, int>> cases{{0, 0}, {-3, 1}, {0.3, 1}, {3.9, 1}, {4, 2}, {41, 20}, {1e300, 20}};
    for (const auto& [motivation, hearts] : cases) EXPECT_EQ(heart_level(motivation), hearts) << motivation;
}

TEST_F(SkillModel, TheDebugTextListsWhatIsNotZero) {
    EXPECT_EQ(core.debug_text(), "\n持ち金 = 0\n作付けポイント(0.9～1.05)=1\n");

    start_game();
    // These 2 points on top of the starting 2 make the management skill of 4 in the text.
    state.management1[kRouteStartScene] = 2;
    state.end_shop[0] = state.end_money[0] = 150;
    state.price_vegetable = {0.75, 1.05};
    state.meet_buyer = {"A", "B", "", ""};
    EXPECT_EQ(core.debug_text(),
              "(Route start) モチベーポイント=0 モチベー合計=3 モチベー達成率=1 "
              "経営ポイント=2 経営スキル=4 栽培ポイント=0 栽培スキル=2\n"
              "中間モチベー合計=3 中間経営スキル=4 中間栽培スキル=2\n"
              "\n持ち金 = 0\n販売価格 トマト= 0.75\u3000タマネギ=1.05\nバイヤー=A,B,,\n作付けポイント(0.9～1.05)=1\n");
}

}  // namespace
}  // namespace tefo
