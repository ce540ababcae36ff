/*
 * Sets up a season for the chosen route and picks the scenes that follow from route, season and
 * quiz. set_route_type rebuilds the state, the scene functions only read it, and
 * register_skipped_scenes credits what a jump to a later scene passes over. These choices rest on
 * shuukai and einou_kenshuu, which end_season updates.
 */
#include "core/rules/routes.h"

#include "core/game_core.h"
#include "core/rules/crop_vote.h"
#include "core/rules/quiz_codes.h"

namespace tefo {

void set_route_type(GameCore& core, const GameState& before, int route_type) {
    GameState& state = core.state = before;
    state.route_type = route_type;
    core.set_shoki_vege();
    core.set_skill_max(kRouteStartScene, state.shuukai);
    if (route_type == kProjectRoute || route_type == kCompanyRoute) {
        state.use_vegetable[0] = kBulbOnion;
        state.use_vegetable[1] = kTomato;
    }
    if (route_type == kCompanyRoute) {
        state.quality_vegetable = {4, 2};
        // by_seed reads this flag: with it set, a price at or below the standard one is lifted to
        // a hundredth above it.
        state.seed_shop[quality_seed_index(0)] = 1;
    }
    if (route_type == kNoHelpRoute) state.quality_vegetable = {2, 2};
    // The start motivation is no gain for the meter to show.
    core.set_bak_motivation_skill(false);
    if (route_type != kCourseRoute) state.cost_vegetable = {};
}

SceneLabel first_scene_of_route(const GameState& state) {
    // In season 2 with route 2 in both fields the result is p1_6_0n; with another route in
    // route_type1 it is p0_7.
    const bool repeats = state.shuukai == 2 && state.route_type == state.route_type1;
    if (state.route_type == kNoHelpRoute) return SceneLabel::p1_17_0;
    if (repeats && state.route_type == kProjectRoute) return SceneLabel::p1_6_0n;
    if (repeats && state.route_type == kCompanyRoute) return SceneLabel::p1_17_0c;
    return SceneLabel::p0_7;
}

SceneLabel joint_training_scene(const GameState& state) {
    return all_six_right(state.quiz_ans) ? SceneLabel::p1_10_1 : SceneLabel::p1_10_0;
}

SceneLabel harvest_report_scene(const GameState& state) {
    if (state.route_type == kProjectRoute) return SceneLabel::p1_18_0n;
    return state.route_type == kCompanyRoute ? SceneLabel::p1_18_0c : SceneLabel::p1_18_0;
}

bool resumes_training(const GameState& state) {
    return state.shuukai == 2 && state.einou_kenshuu == 0;
}

void credit_skipped_scene(GameCore& core, int sceneNo) {
    core.set_skill_max(sceneNo, core.state.shuukai);
    core.set_bak_motivation_skill(false);
}

void register_skipped_scenes(GameCore& core, SceneLabel next) {
    if (next == SceneLabel::p1_6_0n) {
        core.set_skill_max(kCropSelectionScene, core.state.shuukai);
        core.state.root_check2[kCropSelectionScene] = agreement_points(true);
        core.set_bak_motivation_skill(false);
    }
    // p1_10_1 passes this test and the next one, so it earns the accounts and the quiz; p1_10_0
    // earns the accounts alone, as its quiz is still to be answered.
    if (next == SceneLabel::p1_9_1 || next == SceneLabel::p1_10_0 || next == SceneLabel::p1_10_1) {
        core.set_skill_max(kOpeningAccountsScene, 2);
    }
    if (next == SceneLabel::p1_10_1) credit_skipped_scene(core, kQuizScene);
}

void finish_door_walk(GameState& state) {
    // A nonzero value makes resumes_training false, even in season 2. The greetings below go up on
    // every route.
    if (state.route_type == kCourseRoute) state.einou_kenshuu = 1;
    for (int& greetings : state.aisatu_dt) ++greetings;
}

}  // namespace tefo
