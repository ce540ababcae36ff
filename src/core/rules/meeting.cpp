/*
 * Holds the rules for meeting business partners: paying for visits, when the player may leave, and
 * the roulette that picks a set of three.
 */
#include "core/rules/meeting.h"

#include <algorithm>

namespace tefo {

bool is_coin_mode(const GameState& game) {
    return game.shuukai > 1 && game.route_type == kCourseRoute && game.einou_kenshuu == 0;
}

bool pay_for_visit(GameState& game, int partner) {
    if (game.money < kVisitPrice) return false;
    game.money -= kVisitPrice;
    game.business_meeting.at(partner - 1) = 1;
    return true;
}

bool may_leave_meeting(const GameState& game, int partners_visited) {
    return partners_visited >= kVisitsNeeded || (is_coin_mode(game) && game.money < kVisitPrice);
}

Roulette::Roulette(const std::vector<PartnerSet>& results, const std::vector<PartnerSet>& passing) {
    // Passing sets land on even indexes and results on odd ones, which result() relies on. Passing
    // needs at least as many sets as results.
    for (std::size_t i = 0; i < results.size(); ++i)
        mk_dt_pattern.insert(mk_dt_pattern.end(), {passing.at(i), results[i]});
}

const PartnerSet& Roulette::change() {
    return mk_dt_pattern.at(changes_++ % mk_dt_pattern.size());
}

int Roulette::interval_ms() const {
    return std::max(400 - 10 * changes_, 100);
}

const PartnerSet& Roulette::result() const {
    const std::size_t sets = mk_dt_pattern.size();
    // The index of the next set. With 4 sets, after 3 changes it is 3, a result about to show;
    // after 4 it is 0, so the set on show, 3, is taken.
    const std::size_t pending = changes_ % sets;
    return mk_dt_pattern.at(pending % 2 == 1 ? pending : (pending + sets - 1) % sets);
}

}  // namespace tefo
