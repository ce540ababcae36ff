#include "core/playable.h"

namespace tefo {
namespace {

using enum SceneLabel;

bool is_route(int route_type) {
    return route_type >= kCourseRoute && route_type <= kNoHelpRoute;
}

int last_season_of(SceneLabel label) {
    if (label == p0_0 || label == credit) return 4;
    return label == p1_8_1 ? 3 : 2;
}

bool has_crops_for(SceneLabel label, const GameState& state) {
    const auto pair_known = [&](int first) {
        return is_crop(state.use_vegetable[first]) && is_crop(state.use_vegetable[first + 1]);
    };
    if (label == p1_8_1) {
        const bool opening_accounts = state.shuukai == 1 || state.einou_kenshuu == 1;
        return pair_known(opening_accounts ? 2 : 0);
    }
    const bool crops_chosen = label >= p1_14_0 && label <= p1_19_1;
    return !crops_chosen || pair_known(0);
}

}  // namespace

bool is_playable(SceneLabel label, const GameState& state) {
    // The type and the route are not needed up to the screens on which they are chosen.
    const bool has_type = label <= p0_2 || (state.farmers_type >= kYouths && state.farmers_type <= kSeniors);
    const bool has_route = is_route(state.route_type) || (label <= p0_5 && state.route_type == 0);
    const bool has_season = state.shuukai >= 1 && state.shuukai <= last_season_of(label);
    return has_type && has_route && has_season && has_crops_for(label, state);
}

void forget_unknown_numbers(GameState& state) {
    for (auto* crops : {&state.use_vegetable, &state.shop_vegetable}) {
        for (int& vegeNo : *crops) {
            if (!is_crop(vegeNo)) vegeNo = 0;
        }
    }
    if (!is_route(state.route_type1)) state.route_type1 = 0;
}

}  // namespace tefo
