/*
 * Turns a season's random number into an event and works out what both crops yield under it.
 * draw_event picks the event and drops it where the farm is spared; record_harvest takes an event,
 * refreshes the skills and runs harvest_figures for each crop, storing the results in the game
 * state. Neither draw_event nor harvest_figures changes the state, so keeping the drawn event is
 * left to the caller.
 */
#include "core/rules/harvest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/game_core.h"
#include "core/numbers.h"
#include "core/rules/purchase.h"
#include "platform/log.h"

namespace tefo {
namespace {

// Of the numbers 0 to 99, 9 give a good year, 6 each a bumper, a poor harvest, pests and disease,
// 1 each drought and flood, and the 65 from 35 up give none.
Atari event_of_number(int r) {
    if (r < 9) return Atari::good;
    if (r < 15) return Atari::bumper;
    if (r < 21) return Atari::poor;
    if (r < 27) return Atari::pests;
    if (r < 33) return Atari::disease;
    if (r == 33) return Atari::drought;
    return r == 34 ? Atari::flood : Atari::none;
}

int point_for(int flag) {
    return flag == 1 ? 1 : 0;
}

}  // namespace

const EventEffects& effects_of(Atari atari) {
    // The Atari value is the index, so the rows must keep the order of the enum.
    static constexpr std::array<EventEffects, 8> kEvents{{
        {"", {1, 2, 3}, 1, 1, {3, 3}, 1},
        {"豊作", {10, 10, 10}, 1.2, 1, {4, 4}, 2},
        {"大豊作", {9, 9, 9}, 1.3, 0.7, {5, 3}, 3},
        {"凶作", {8, 8, 8}, 0.8, 1.1, {1, 3}, 4},
        {"害虫", {7, 7, 7}, 0.8, 1, {2, 2}, 4},
        {"病気", {6, 6, 6}, 0.8, 1, {2, 2}, 4},
        {"干ばつ", {4, 4, 4}, 0, 1, {3, 3}, 5},
        {"洪水", {5, 5, 5}, 0, 1, {3, 3}, 5},
    }};
    return kEvents.at(static_cast<std::size_t>(atari));
}

Atari draw_event(const GameState& state, int r) {
    const Atari atari = event_of_number(r);
    // The training course is never cut short, nor struck in both of its seasons.
    const bool struck_before = state.shuukai == 2 && state.slot_atari > 2;
    // A slot_atari above 2 includes the bumper year, so after one the second season of the course
    // has no event at all, not even a good one. The field must still hold the first season's event
    // here.
    if (state.route_type == kCourseRoute && (effects_of(atari).is_disaster() || struck_before)) return Atari::none;
    if (atari == Atari::pests && state.seed_shop[kPesticideIndex] == 1) return Atari::none;
    return atari;
}

HarvestFigures harvest_figures(const GameState& state, int crop, const CropRecord& record, Atari atari,
                               HarvestSkills skills) {
    // Bumper and poor years touch crop 0 only. From a record of 1000 kg with standard seed, a
    // bumper starts crop 0 at 1300 kg and leaves crop 1 at 1000.
    const bool passed_by = crop == 1 && (atari == Atari::bumper || atari == Atari::poor);
    const EventEffects& event = effects_of(passed_by ? Atari::none : atari);
    const double h = event.slot_par;
    const double k = event.slot_par2;

    double harvest = std::floor(record.crop * h);
    double price = cut_to_hundredths(record.n_price * k);
    double base_quality = 2;
    double level_haba = 0.8;
    double s_difficulty = record.gijutu;
    double s_price = record.kakakuryoku;
    if (!has_seed(state, crop)) {
        harvest = std::floor(harvest * 0.8);
        price = cut_to_hundredths(price * 0.8);
        base_quality = 1;
        level_haba = 0.7;
    } else if (state.seed_shop.at(quality_seed_index(crop)) == 1) {
        harvest = std::floor(record.crop_s * h);
        price = cut_to_hundredths(record.n_price_s * k);
        base_quality = 3;
        level_haba = 0.9;
        s_difficulty += 2;
        s_price += 2;
    }

    const auto& met = state.business_meeting;
    const int cbonus = point_for(state.seed_shop[kToolsIndex]) + point_for(met[kFertiliserPartner]);
    const int mbonus = point_for(met[kMiddlemanPartner]) + point_for(met[kBankPartner]);
    // A skill of 10 with 2 bonus points and a planting factor of 1.05 makes 12.6; against a
    // difficulty of 8 that leaves 4.6 / 20, or 23 percent more harvest. A skill below the
    // difficulty turns this negative and shrinks the harvest.
    const double cskill = ((skills.cultivation + cbonus) * state.sakuzuke_point - s_difficulty) / 20;
    const double mskill = ((skills.management + mbonus) * state.sakuzuke_point - s_price) / 20;
    // In a drought or flood h is 0, so the product vanishes and quality falls back to
    // base_quality.
    const double quality = std::floor(base_quality + (1 + mskill) * k * (1 + cskill) * h * level_haba);
    return {.harvest = std::floor(harvest * (1 + cskill)),
            .price = cut_to_hundredths(price * (1 + mskill)),
            .quality = std::clamp(whole(quality), 1, 5)};
}

void record_harvest(GameCore& core, Atari atari) {
    GameState& state = core.state;
    // Must run before the skills are copied, or the harvest would use stale ones.
    core.calc_tefo_skill(false);
    const HarvestSkills skills{core.skills.last_cultivation_skill, core.skills.last_management_skill};
    for (const int crop : {0, 1}) {
        const HarvestFigures figures =
            harvest_figures(state, crop, core.data.crop(state.use_vegetable.at(crop)), atari, skills);
        state.crop_vegetable.at(crop) = figures.harvest;
        state.price_vegetable.at(crop) = figures.price;
        state.quality_vegetable.at(crop) = figures.quality;
        log::trace(
            fmt::format("crop {}: {} kg at {}, quality {}", crop, figures.harvest, figures.price, figures.quality));
    }
}

}  // namespace tefo
