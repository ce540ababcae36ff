/*
 * Checks the draw of a harvest event and the crop, price and quality that come out of it. Running
 * draw_event over its hundred numbers turns chances into exact counts, so these tests involve no
 * randomness.
 */
#include "core/rules/harvest.h"

#include <gmock/gmock.h>

namespace tefo {
namespace {

using testing::ElementsAre;

constexpr HarvestSkills kSkills{10, 8};
const CropRecord kRecord{
    .n_price = 1.36, .n_price_s = 1.632, .crop = 131.2, .crop_s = 157.44, .gijutu = 6.32, .kakakuryoku = 8.1};

/// How many of the hundred draw numbers give each event.
std::array<int, 8> chances(const GameState& state) {
    std::array<int, 8> counts{};
    // at() throws if an event falls outside the eight that are counted.
    for (int r = 0; r < 100; ++r) ++counts.at(static_cast<std::size_t>(draw_event(state, r)));
    return counts;
}

TEST(HarvestRules, TheCourseAndPesticideSpareTheFarm) {
    GameState state;
    state.route_type = 4;
    EXPECT_THAT(chances(state), ElementsAre(65, 9, 6, 6, 6, 6, 1, 1));
    state.route_type = 1;
    state.seed_shop[kPesticideIndex] = 1;
    state.shuukai = 2;
    state.slot_atari = 2;
    // The shares of the three spared events go to event 0: 65 + 6 + 1 + 1 = 73.
    EXPECT_THAT(chances(state), ElementsAre(73, 9, 6, 6, 0, 6, 0, 0));
    state.slot_atari = 3;
    EXPECT_EQ(chances(state)[0], 100);
}

TEST(HarvestRules, SeedBonusesAndPlantingMakeTheFigures) {
    GameState state;
    state.seed_shop = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(harvest_figures(state, 0, kRecord, Atari::none, kSkills), (HarvestFigures{155, 1.35, 2}));
    // A flood empties the crop but leaves price and quality as they are without an event.
    EXPECT_EQ(harvest_figures(state, 0, kRecord, Atari::flood, kSkills), (HarvestFigures{0, 1.35, 2}));

    state.seed_shop = {0, 1, 0, 0, 0, 1};
    state.business_meeting[kBankPartner] = 1;
    state.sakuzuke_point = 1.05;
    EXPECT_EQ(harvest_figures(state, 0, kRecord, Atari::bumper, kSkills), (HarvestFigures{236, 1.10, 3}));
    // This record sets no n_price_s or crop_s, as the second crop's own seed slots are 0.
    const CropRecord second{.n_price = 0.61, .crop = 209.6, .gijutu = 7.75, .kakakuryoku = 1.6};
    EXPECT_EQ(harvest_figures(state, 1, second, Atari::bumper, kSkills), (HarvestFigures{198, 0.66, 2}));
    EXPECT_EQ(harvest_figures(state, 0, kRecord, Atari::good, {40, 40}).quality, 5);
}

TEST(HarvestRules, APriceIsCutWithoutRounding) {
    GameState state;
    state.seed_shop[0] = 1;
    // The comparison is exact, and cutting makes the order of the arithmetic matter: a product a
    // hair below a whole hundredth loses that hundredth.
    EXPECT_EQ(harvest_figures(state, 0, {.n_price = 1.4}, Atari::bumper, {}).price, 0.97);
}

}  // namespace
}  // namespace tefo
