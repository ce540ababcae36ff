// What arriving at a scene, and leaving it by the end button, do to the game's state.

#include <algorithm>

#include "core/game_core.h"

namespace tefo {
namespace {

bool repeats_a_crop(const GameState& state) {
    const auto& crops = state.use_vegetable;
    const auto grown_before = [&](int vegeNo) { return vegeNo == crops[2] || vegeNo == crops[3]; };
    return grown_before(crops[0]) || grown_before(crops[1]);
}

}  // namespace

void GameCore::arrive(SceneLabel label) {
    using enum SceneLabel;
    const auto register_without_costs = [this](int sceneNo) {
        state.cost_vegetable = {};
        set_skill_max(sceneNo, state.shuukai);
    };
    switch (label) {
        case p0_5:
            state.wife_join = 1;
            state.training_vege_cu = 0;
            state.business_meeting = {};
            state.seed_shop = {};
            break;
        case p1_8_1: register_accounts(); break;
        case p1_9_1: register_without_costs(kMeetingScene); break;
        case p1_10_0: register_without_costs(kQuizScene); break;
        case p1_12_1: register_without_costs(kSurveyScene); break;
        case p1_13_0: set_skill_max(kCropSelectionScene, state.shuukai); break;
        case p1_13_0n:
            set_skill_max(kCropSelectionScene, state.shuukai);
            state.max_motivation = 5;
            break;
        case p1_7_1: register_training(); break;
        case p1_6_1: set_skill_max(kPurchaseScene, state.shuukai); break;
        case p1_17_1:
            set_skill_max(kPlantingScene, state.shuukai);
            set_bak_motivation_skill(true);
            break;
        case p1_16_1: set_skill_max(kHarvestScene, state.shuukai); break;
        case p1_19_1: set_skill_max(kSalesScene, state.shuukai); break;
        default: break;
    }
    on_arrival_ = state;
}

void GameCore::register_accounts() {
    if (state.shuukai == 1) {
        set_skill_max(kOpeningAccountsScene, 1);
        if (state.einou_question != 0) state.root_check1[kOpeningAccountsScene] -= 0.5;
        state.management1[kOpeningAccountsScene] = state.root_check1[kOpeningAccountsScene];
    } else if (state.shuukai == 2 && state.einou_kenshuu == 1) {
        set_skill_max(kOpeningAccountsScene, 2);
    } else if (state.shuukai == 2 || state.shuukai == 3) {
        // The sales have already raised `shuukai`.
        set_skill_max(kClosingAccountsScene, state.shuukai - 1);
        state.use_vegetable[2] = state.use_vegetable[0];
        state.use_vegetable[3] = state.use_vegetable[1];
    }
}

void GameCore::register_training() {
    set_skill_max(kTrainingScene, state.shuukai);
    ++state.training_vege_cu;
    // A crop that was grown last season counts as a visit already made.
    const bool knows_a_crop = state.route_type == kCourseRoute && state.shuukai == 2 && repeats_a_crop(state);
    const int tcu = std::min(state.training_vege_cu + (knows_a_crop ? 1 : 0), 2);
    state.root_check()[kTrainingScene] = 1 + 0.5 * tcu;
    state.cultivation()[kTrainingScene] = state.root_check()[kTrainingScene] + 1;
}

bool GameCore::save_on_leaving(SceneLabel label) {
    using enum SceneLabel;
    // What is saved differs from the game in play here and there; the game stays as it is until the save is made.
    GameState saved = state;
    if (label == p1_8_1 || label == p1_9_1 || label == p1_6_1) saved.money = on_arrival_.money;
    // A route that was picked but not yet taken would otherwise pass for the season before.
    if (label == p0_5) saved = on_arrival_;
    if (label == p1_19_1) {
        // Played again, the sales must not build on the prices that they reached, nor end the season twice.
        saved.price_vegetable = on_arrival_.price_vegetable;
        saved.shuukai = on_arrival_.shuukai;
        saved.einou_kenshuu = on_arrival_.einou_kenshuu;
    }
    if (!save_game(saved, label)) return false;
    state = std::move(saved);
    return true;
}

}  // namespace tefo
