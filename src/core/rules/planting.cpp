/*
 * Runs the planting game and turns its outcome into a factor for the harvest. PlantingWork is a
 * small state machine: now_com holds the operation that is due, press() checks the player's choice
 * against it, and the helpers advance the plant and the row. The counts it gathers go to
 * judge_planting, whose result record_planting writes to the game state.
 */
#include "core/rules/planting.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

constexpr int kPassScore = 67;

bool said_yes_to_partner(const GameState& state) {
    return state.quiz_ans[4] == 1;
}

}  // namespace

std::optional<PlantingFigures> planting_figures(int vegeNo) {
    switch (vegeNo) {
        case kPotato: return {{PlantingMethod::furrow, 5}};
        case kCabbage: return {{PlantingMethod::holes, 5}};
        case kCarrot: return {{PlantingMethod::thinning, 20}};
        case kTomato:
        case kKale: return {{PlantingMethod::holes, 3}};
        case kBulbOnion: return {{PlantingMethod::holes, 10}};
        default: return {};
    }
}

PlantingWork::PlantingWork(PlantingFigures figures, bool demo_modef)
    : figures_{figures}, rows_{demo_modef ? 1 : danmax} {
    begin_row();
}

PlantingWork::Outcome PlantingWork::press(Operation operation) {
    if (ignores(operation)) return Outcome::ignored;
    if (operation != now_com) {
        ++miss_count;
        // A miss makes the player space the whole gap again. Thinning keeps its count, because
        // space() has already moved nae_n with it and the two would fall out of step.
        if (figures_.method != PlantingMethod::thinning) space_cu = 0;
        return Outcome::miss;
    }
    const bool furrow = figures_.method == PlantingMethod::furrow;
    switch (operation) {
        case Operation::dig: now_com = Operation::set; break;
        case Operation::space: space(); break;
        case Operation::set:
            now_com = Operation::fill;
            // A furrow counts a plant when it is set, holes when it is filled in. After the fifth
            // potato next_plant() leaves fill due, and that single fill closes the row.
            if (furrow) next_plant();
            break;
        case Operation::fill:
            if (!furrow) next_plant();
            if (nae_n > figures_.naemax) end_row();
            break;
        case Operation::pull:
            ++ok_count;
            now_com = Operation::space;
            // Each pull follows two marks, so a carrot row of 20 ends after 10 pulls.
            if (nae_n >= figures_.naemax) end_row();
            break;
    }
    return Outcome::done;
}

bool PlantingWork::ignores(Operation operation) const {
    if (figures_.method == PlantingMethod::thinning) return operation == Operation::space && field_is_full();
    // One space too many after the end of a row is forgiven.
    if (operation == Operation::space) return now_com == Operation::dig && nae_n == 1;
    return operation == Operation::dig && field_is_full();
}

void PlantingWork::space() {
    if (figures_.method == PlantingMethod::thinning) ++nae_n;
    // The next operation falls due only when the gap is complete; until then space stays due.
    if (++space_cu < figures_.space_cu_max()) return;
    space_cu = 0;
    switch (figures_.method) {
        case PlantingMethod::furrow: now_com = Operation::set; break;
        case PlantingMethod::holes: now_com = Operation::dig; break;
        case PlantingMethod::thinning: now_com = Operation::pull; break;
    }
}

void PlantingWork::next_plant() {
    ++ok_count;
    // Past the last plant now_com is left alone, for press() to finish the row.
    if (++nae_n <= figures_.naemax) now_com = Operation::space;
}

void PlantingWork::begin_row() {
    const bool thinning = figures_.method == PlantingMethod::thinning;
    nae_n = thinning ? 0 : 1;
    now_com = thinning ? Operation::space : Operation::dig;
}

void PlantingWork::end_row() {
    ++dan_n;
    begin_row();
}

int planting_time_limit(const GameState& state) {
    // Only the course with a partner at work gives more than 30 seconds. Someone who said no but
    // has wife_join at 1 gets 35.
    if (state.route_type != kCourseRoute || plants_alone(state)) return 30;
    if (!said_yes_to_partner(state)) return 35;
    const int reason = state.quiz_ans[5];
    return reason == 1 ? 40 : reason == 2 ? 50 : 60;
}

bool plants_alone(const GameState& state) {
    return !said_yes_to_partner(state) && state.wife_join != 1;
}

PlantingResult judge_planting(int ok_count, int miss_count, int sakuzuke_max) {
    // Two thirds of the target is where the factor is 1.
    if (sakuzuke_max <= 0) return {.score = kPassScore, .sakuzuke_point = 1, .grade = 2};
    // Misses cancel good work. With a target of 60, 54 right and 6 missed give a share of 0.8:
    // score 80, factor 1.02, grade 2. More misses than hits make the share negative, and the
    // clamps hold score and factor at 0 and 0.9.
    const double share = static_cast<double>(ok_count - miss_count) / sakuzuke_max;
    const int score = std::clamp(whole(std::floor(share * 100 + 0.5)), 0, 100);
    return {.score = score,
            .sakuzuke_point = std::clamp(share * 0.15 - 0.1 + 1, 0.9, 1.05),
            .grade = score >= 90           ? 3
                     : score >= kPassScore ? 2
                                           : 1};
}

void record_planting(GameState& state, const PlantingResult& result) {
    state.sakuzuke_point = result.sakuzuke_point;
    if (result.sakuzuke_point < 1) state.root_check()[kPlantingScene] = 0;
    // The bounds differ from the grade's: a score of 80 earns full points here but still grade 2.
    state.cultivation()[kPlantingScene] = result.score >= 80 ? 2 : result.score >= kPassScore ? 1 : 0;
}

}  // namespace tefo
