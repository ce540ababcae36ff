#include "core/playable.h"

#include <algorithm>
#include <tuple>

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
        if (opening_accounts && !pair_known(2)) return false;
    }
    // The route set-up gives the season its crops, last year's until the vote chooses others.
    const bool in_a_season = label >= p0_7 && label <= p1_19_1 && label != p1_13_0;
    return !in_a_season || pair_known(0);
}

/// The lowest and highest values that play gives a saved number.
struct Range {
    double low;
    double high;
};

constexpr Range kFlag{0, 1};
constexpr Range kCount{0, 1e8};

template <typename Number>
bool within(Number value, Range range) {
    return value >= range.low && value <= range.high;
}

template <typename Number, std::size_t Size>
bool within(const std::array<Number, Size>& values, Range range) {
    return std::ranges::all_of(values, [&](Number value) { return within(value, range); });
}

/// Such numbers as play never gives can trap a player: a negative count of training visits offers nothing but the
/// training again, for ever. Money, prices, yields, costs, points and profits may be anything that fits.
bool numbers_in_range(const GameState& state) {
    constexpr int kWeddedPair = 2;
    constexpr Range kQuizCode{0, 12345};
    constexpr Range kQuality{0, 5};
    constexpr Range kHarvestEvent{0, 5};
    constexpr Range kPlantingFactor{0.9, 1.05};
    // One greeting counter for each villager of the door walk.
    constexpr double kVillagers = std::tuple_size_v<decltype(state.aisatu_dt)>;
    return within(state.award_type, {1, 1}) && within(state.einou_kenshuu, kFlag) &&
           within(state.einou_question, kFlag) && within(state.wife_join, {0, kWeddedPair}) &&
           within(state.quiz_ans, kQuizCode) && within(state.business_meeting, kFlag) &&
           within(state.quality_vegetable, kQuality) && within(state.seed_shop, kFlag) &&
           within(state.bak_motivation_skill, kCount) && within(state.bak_motivation_skill2, kCount) &&
           within(state.aisatu_cu, {0, kVillagers}) && within(state.aisatu_dt, kCount) &&
           within(state.training_vege_cu, kCount) && within(state.tefo_saigai_cu, {0, 0}) &&
           (state.einou_vptr == 0 || state.einou_vptr == 2) && within(state.sakuzuke_point, kPlantingFactor) &&
           within(state.slot_atari, kHarvestEvent) && within(state.end_shop, {-1, kCount.high}) &&
           within(state.forum_click, kFlag) && within(state.max_motivation, kCount);
}

}  // namespace

bool is_playable(SceneLabel label, const GameState& state) {
    // The type and the route are not needed up to the screens on which they are chosen.
    const bool has_type = label <= p0_2 || (state.farmers_type >= kYouths && state.farmers_type <= kSeniors);
    // The door walk opens a season only on the three routes that have one.
    const bool has_route = label == p0_7 ? state.route_type >= kCourseRoute && state.route_type <= kCompanyRoute
                                         : is_route(state.route_type) || (label <= p0_5 && state.route_type == 0);
    const bool has_season = state.shuukai >= 1 && state.shuukai <= last_season_of(label);
    return has_type && has_route && has_season && has_crops_for(label, state);
}

bool is_continuable(SceneLabel label, const GameState& state) {
    return is_playable(label, state) && numbers_in_range(state);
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
