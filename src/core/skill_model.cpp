/*
 * Works out a farmer's three skills from the points stored for the scenes of two seasons.
 * `register_scene` puts the points into the game state; `compute_skills` replays them from the
 * farmer's start values through a short-lived `Computation`, which writes straight into the
 * caller's `Skills`. Scenes are added in the order of their numbers, and a household shop then
 * cuts the season's motivation. As each step builds on the one before, a scene is left out by
 * replaying without it, not by subtracting its points.
 */
#include "core/skill_model.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

// A limit of 0 is never divided by: motivation above it has already given 1, and anything else
// gives 0. With a limit of 40, 30 gives 0.75 and 50 gives 1.
double achievement_rate(double motivation, double limit) {
    if (motivation > limit) return 1;
    return limit == 0 ? 0 : motivation / limit;
}

/// A second season on route 1 teaches as much as a first one to whoever missed the course the first time.
bool takes_course_late(const GameState& state) {
    const ScenePoints& points = state.root_check1;
    const double planning =
        points[kSurveyScene] + points[kCropSelectionScene] + points[kTrainingScene] + points[kPurchaseScene];
    return state.route_type == kCourseRoute &&
           (state.route_type1 > 1 || (state.route_type1 == kCourseRoute && planning == 0));
}

// Looks at motivation points alone: without them, the second season's other points and its cap are
// passed over too.
bool second_season_counts(const GameState& state) {
    return std::ranges::any_of(state.root_check2, [](double points) { return whole(points) > 0; });
}

/// One run through the points of a game.
struct Computation {
    Skills& skills;
    const GameState& state;
    const GameData& data;
    std::optional<SeasonScene> left_out;
    std::vector<SkillStep>* steps;
    // Its initialiser reads `data` and `state`, so it must stay declared after both.
    const FarmerRecord& farmer = data.farmer(state.farmers_type);

    void run() {
        init_skill();
        add_season(1);
        cap_first_season();
        if (!second_season_counts(state)) return;
        add_season(2);
        if (cap_motivation(1)) note({SkillStep::Kind::final_cap, skills});
    }

    void init_skill() {
        skills.motivation_skill = farmer.motivation.start;
        skills.management_skill = farmer.management.start;
        skills.cultivation_skill = farmer.cultivation.start;
    }

    void add_season(int shuuk) {
        for (int sceneNo = 0; sceneNo < kSceneCount; ++sceneNo) {
            // An empty `left_out` differs from every scene, so then none is skipped.
            if (left_out != SeasonScene{sceneNo, shuuk}) add_scene_skill_max(sceneNo, shuuk);
        }
    }

    // Motivation comes first, because the rate that scales the other two skills is taken from its
    // new value. Say motivation 20 gains 10 and the limit is 40: the rate is 0.75, and 8
    // management points at a parameter of 0.5 add 3.
    void add_scene_skill_max(int sceneNo, int shuuk) {
        const bool first = shuuk == 1;
        const std::size_t set = first || takes_course_late(state) ? 0 : 1;
        const double motivation = (first ? state.root_check1 : state.root_check2)[sceneNo];
        const double management = (first ? state.management1 : state.management2)[sceneNo];
        const double cultivation = (first ? state.cultivation1 : state.cultivation2)[sceneNo];

        skills.motivation_skill += motivation * farmer.motivation.param[set];
        skills.motivation_par = achievement_rate(skills.motivation_skill, data.scene(sceneNo).limit[set]);
        skills.management_skill += management * farmer.management.param[set] * skills.motivation_par;
        skills.cultivation_skill += cultivation * farmer.cultivation.param[set] * skills.motivation_par;
        if (sceneNo == kHarvestScene) {
            // A second season's harvest overwrites the values of the first.
            skills.last_management_skill = skills.management_skill;
            skills.last_cultivation_skill = skills.cultivation_skill;
        }
        if (motivation != 0 || management != 0 || cultivation != 0) {
            note({SkillStep::Kind::scene, skills, sceneNo, motivation, management, cultivation});
        }
    }

    /// False while that season's household shop is still to come.
    bool cap_motivation(std::size_t shop) {
        if (state.end_shop[shop] < 0) return false;
        skills.motivation_skill =
            motivation_cap(skills.motivation_skill, state.end_shop[shop], state.end_money[shop], data.balance);
        return true;
    }

    /// Between the seasons, the other two skills fade with the motivation.
    void cap_first_season() {
        // Taken before the cap changes it, as the fade is new motivation over old: from 40 to 30,
        // a management skill of 20 drops to 15. An old value of 0 leaves both skills alone.
        const double before = skills.motivation_skill;
        if (!cap_motivation(0)) return;
        if (before != 0) {
            skills.management_skill = skills.management_skill * skills.motivation_skill / before;
            skills.cultivation_skill = skills.cultivation_skill * skills.motivation_skill / before;
        }
        note({SkillStep::Kind::first_cap, skills});
    }

    void note(const SkillStep& step) const {
        if (steps != nullptr) steps->push_back(step);
    }
};

}  // namespace

// For example, 7 gives 3 hearts, 0.5 is raised to 1, and 50 is held at 20.
int heart_level(double motivation) {
    return motivation == 0 ? 0 : std::clamp(whole(std::floor(motivation / 2)), 1, kMostHearts);
}

double motivation_cap(double motivation, double spent, double kept, const Balance& balance) {
    constexpr double kReserve = 100;
    double cap = motivation * balance.para1;
    if (spent + kept > kReserve) {
        // Spending counts only as far as it came out of money above the reserve: 150 spent with 50
        // kept counts as 100, but with 120 kept it counts in full.
        const double spent_above_reserve = kept > kReserve ? spent : spent + kept - kReserve;
        cap = balance.para2 == 0 ? motivation : cap + spent_above_reserve / balance.para2;
    }
    // Spending can at best undo the cut; it never lifts motivation above what it was.
    return std::max(0.0, std::min(motivation, cap));
}

void register_scene(GameState& state, const GameData& data, SeasonScene scene) {
    const SceneRecord& record = data.scene(scene.sceneNo);
    const bool first = scene.shuuk == 1;
    // The route is worth half as much in the second season.
    const double route_points = data.route_motivation(state.route_type) / (first ? 1 : 2);
    state.max_motivation = whole(record.motivation_max);
    (first ? state.root_check1 : state.root_check2).at(scene.sceneNo) =
        scene.sceneNo == kRouteStartScene ? route_points : record.motivation_max;
    (first ? state.management1 : state.management2).at(scene.sceneNo) = record.management_max;
    (first ? state.cultivation1 : state.cultivation2).at(scene.sceneNo) = record.cultivation_max;
}

// Steps are appended to `steps` without clearing it, so a fresh list needs an empty vector.
void compute_skills(Skills& skills, const GameState& state, const GameData& data, std::optional<SeasonScene> left_out,
                    std::vector<SkillStep>* steps) {
    Computation{skills, state, data, left_out, steps}.run();
}

}  // namespace tefo
