#pragma once

#include <array>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/skill_model.h"
#include "platform/random.h"

// The family's vote on the four crops that it surveyed. The family always adopts its own first two crops, and how well
// it orders them depends on what it asked at the market. The player's votes change only the counts and the motivation.
// Cards and members are counted from 0; local ranks from 1, the family's favourite.
namespace tefo {

inline constexpr int kVoteCards = 4;
/// The farmer's place among the four who vote.
inline constexpr int kPlayerSeat = 2;
/// The motivation points that a wrong vote costs.
inline constexpr int kMissedVoteCost = 2;

/// One number for each card.
using PerCard = std::array<int, kVoteCards>;

/// All that is settled before the first card is picked.
struct CropVote {
    PerCard vegetable{};
    /// The rank of each card's crop in the crop file: the lower, the better.
    PerCard rankdt{};
    /// The family agrees at once, and there is no revote.
    bool shortcut_f = false;
    /// Chooses the family's order: the right picks of quiz question 2, unless the export rule has changed it.
    int ishikichousa_cu = 0;
    /// The two crops that are really best, and the two that the family adopts.
    std::array<int, 2> true_vege{};
    std::array<int, 2> u_vegetable{};
};

enum class VoteRound : std::uint8_t { first, revote };

/// One show of hands.
struct Ballot {
    /// Who said yes.
    std::array<bool, 4> yes{};
    /// The player's vote was judged, and was wrong.
    bool missed = false;

    int count() const;
};

PerCard deal_cards(PerCard crops, Random& random);
/// The chance that a family agrees at once on crops that are not simply the four best. It may pass 1.
double shortcut_chance(const Skills& skills, int shuukai);
/// Works out both pairs for the cards as they lie.
CropVote settle_vote(const PerCard& vegetable, const PerCard& rankdt, int right_picks, bool shortcut_f);
/// Deals the crops surveyed, draws for the shortcut and settles the vote. `skills` must be up to date.
CropVote start_vote(const GameState& state, const GameData& data, const Skills& skills, Random& random);

/// Equal ranks are told apart by crop number, so each local rank has exactly one card.
int local_rank(const CropVote& vote, int card);
int card_of_local_rank(const CropVote& vote, int rank);

Ballot cast_vote(const CropVote& vote, VoteRound round, int card, bool player_says_yes);

/// A family that was trained last season on the very crops that it has chosen again goes straight on to buy.
bool skips_training(const GameState& state);

/// The motivation points for the first answer to the project's crops.
constexpr int agreement_points(bool yes) {
    return yes ? 5 : 3;
}

}  // namespace tefo
