#pragma once

#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// What a first visit costs in coin mode.
inline constexpr int kVisitPrice = 2;
inline constexpr int kVisitsNeeded = 3;

/// In a second season after route 1 there is no roulette: the player chooses whom to meet, and pays.
bool is_coin_mode(const GameState& game);

/// Pays for a first visit to partner 1 to 7 and records it. False, with nothing changed, when the money is short.
bool pay_for_visit(GameState& game, int partner);

/// After three different partners, or in coin mode as soon as no further one can be paid.
bool may_leave_meeting(const GameState& game, int partners_visited);

/// The sets of three that the cards show in turn: one that only passes, then one that can be the result, and so on.
class Roulette {
public:
    Roulette(const std::vector<PartnerSet>& results, const std::vector<PartnerSet>& passing);

    /// The next set to show.
    const PartnerSet& change();
    /// How long the set now shown stays: from 400 ms down to 100.
    int interval_ms() const;
    /// The set on show if it can be a result, otherwise the one about to be shown.
    const PartnerSet& result() const;

private:
    std::vector<PartnerSet> mk_dt_pattern;
    int changes_ = 0;
};

}  // namespace tefo
