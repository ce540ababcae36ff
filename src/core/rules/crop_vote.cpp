/*
 * Settles which two of four crops the family adopts, then plays out the votes on them.
 * `start_vote` deals the cards, looks up their ranks, decides on the shortcut and has
 * `settle_vote` fix both pairs. From then on the CropVote is only read: `ranking` derives the
 * family's order from it again at each call, so `local_rank`, `card_of_local_rank` and `cast_vote`
 * agree with one another and with the adopted pair.
 */
#include "core/rules/crop_vote.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <tuple>

#include "core/numbers.h"
#include "core/rules/quiz_codes.h"
#include "core/rules/survey.h"
#include "platform/log.h"

namespace tefo {
namespace {

constexpr int kSwaps = kVoteCards * 30;
// Any number that `family_order` does not single out gives the true order; 3 is one of them.
constexpr int kTrueOrder = 3;
/// The order that a family with one right pick falls back on when an export crop comes out on top.
constexpr int kOrderWithoutExport = 10;

/// What the family puts first, second, third and last: 0 is the crop that is really best, 3 the worst.
PerCard family_order(int ishikichousa_cu) {
    if (ishikichousa_cu <= 1) return {1, 3, 0, 2};
    if (ishikichousa_cu == 2) return {0, 2, 1, 3};
    if (ishikichousa_cu == kOrderWithoutExport) return {1, 2, 0, 3};
    return {0, 1, 2, 3};
}

/// The cards in the family's order.
PerCard ranking(const CropVote& vote, int ishikichousa_cu) {
    PerCard best_first{0, 1, 2, 3};
    // The crop number settles equal ranks and the card number equal crops, so the order never
    // depends on the sort.
    std::ranges::sort(best_first, {}, [&](int card) {
        return std::tuple{vote.rankdt.at(card), vote.vegetable.at(card), card};
    });
    PerCard cards = family_order(ishikichousa_cu);
    // Swaps places for cards. Ranks 3, 1, 4, 2 put the cards best first as 1, 3, 0, 2; with two
    // right picks the places 0, 2, 1, 3 then give the cards 1, 0, 3, 2.
    for (int& place : cards) place = best_first.at(place);
    return cards;
}

std::array<int, 2> first_two(const CropVote& vote, int ishikichousa_cu) {
    const PerCard cards = ranking(vote, ishikichousa_cu);
    // These are crop numbers, not cards.
    return {vote.vegetable.at(cards[0]), vote.vegetable.at(cards[1])};
}

double skill_sum(const Skills& skills) {
    return skills.motivation_skill + skills.management_skill + skills.cultivation_skill;
}

bool draw_shortcut(const Skills& skills, int shuukai, Random& random) {
    const double chance = shortcut_chance(skills, shuukai);
    const double drawn = random.uniform();
    log::trace(fmt::format("モチベーション+経営スキル＋栽培スキル = {}", skill_sum(skills)));
    log::trace(fmt::format("shortcutの確率 = {}/random = {}", chance, drawn));
    return drawn <= chance;
}

}  // namespace

int Ballot::count() const {
    return static_cast<int>(std::ranges::count(yes, true));
}

PerCard deal_cards(PerCard crops, Random& random) {
    for (int swap = 0; swap < kSwaps; ++swap) {
        // The two draws are separate statements, so their order is fixed and the same run of
        // random numbers gives the same deal. A card swapped with itself does no harm.
        const int one = random.below(kVoteCards);
        const int other = random.below(kVoteCards);
        std::swap(crops.at(one), crops.at(other));
    }
    return crops;
}

double shortcut_chance(const Skills& skills, int shuukai) {
    // A skill sum of 60 gives 0.5 in the first season and 0.75 later.
    return skill_sum(skills) / (shuukai == 1 ? 120 : 80);
}

CropVote settle_vote(const PerCard& vegetable, const PerCard& rankdt, int right_picks, bool shortcut_f) {
    // Filled by position, so this line depends on the order of the fields in CropVote. The cards
    // and ranks must be in place before `first_two` reads them.
    CropVote vote{vegetable, rankdt, shortcut_f, right_picks};
    vote.true_vege = first_two(vote, kTrueOrder);
    vote.u_vegetable = first_two(vote, right_picks);
    // The family thinks again only once: the second pair stands whatever it holds.
    if (std::ranges::any_of(vote.u_vegetable, is_sold_abroad)) {
        // One right pick moves the pair from places 1 and 3 to places 1 and 2; two right picks
        // move it from 0 and 2 to 1 and 3. The new number is stored because the local ranks are
        // worked out from it later.
        vote.ishikichousa_cu = right_picks == 1 ? kOrderWithoutExport : 0;
        vote.u_vegetable = first_two(vote, vote.ishikichousa_cu);
    }
    return vote;
}

CropVote start_vote(const GameState& state, const GameData& data, const Skills& skills, Random& random) {
    const PerCard vegetable = deal_cards(state.shop_vegetable, random);
    PerCard rankdt{};
    std::ranges::transform(vegetable, rankdt.begin(), [&](int vegeNo) { return data.crop(vegeNo).rank; });
    // With no rank above 4 the family agrees without a draw, so no random number is used up.
    const bool shortcut_f = std::ranges::max(rankdt) <= kVoteCards || draw_shortcut(skills, state.shuukai, random);
    const int picks = right_picks(state.quiz_ans[1]);
    const CropVote vote = settle_vote(vegetable, rankdt, picks, shortcut_f);

    log::trace(fmt::format("shortcut_f = {}", shortcut_f));
    log::trace(fmt::format("true_vege ={}", fmt::join(vote.true_vege, ",")));
    log::trace(fmt::format("ishikichousa_cu ={}", picks));
    log::trace(fmt::format("vegetable ={}", fmt::join(vegetable, ",")));
    log::trace(fmt::format("rankdt ={}", fmt::join(rankdt, ",")));
    return vote;
}

int local_rank(const CropVote& vote, int card) {
    const PerCard cards = ranking(vote, vote.ishikichousa_cu);
    // Places count from 0 and local ranks from 1. Ranks 1 and 2 are the crops in u_vegetable.
    return static_cast<int>(std::ranges::find(cards, card) - cards.begin()) + 1;
}

int card_of_local_rank(const CropVote& vote, int rank) {
    // The inverse of `local_rank`; a rank outside 1 to 4 throws.
    return ranking(vote, vote.ishikichousa_cu).at(rank - 1);
}

Ballot cast_vote(const CropVote& vote, VoteRound round, int card, bool player_says_yes) {
    const int rank = local_rank(vote, card);
    const bool splits = round == VoteRound::first && !vote.shortcut_f && (rank == 2 || rank == 3);
    // Two members side with the player's seat and two against it, so the count is 2 whatever the
    // player says. The vote is not judged, and missed stays false.
    if (splits) return {.yes = {!player_says_yes, !player_says_yes, player_says_yes, player_says_yes}};

    Ballot ballot;
    // The others back the family's first two crops, while the player is judged by the two that are
    // really best, so voting with the family can still be a miss.
    ballot.yes.fill(rank <= 2);
    ballot.yes[kPlayerSeat] = player_says_yes;
    const bool deserves_yes = std::ranges::count(vote.true_vege, vote.vegetable.at(card)) > 0;
    ballot.missed = player_says_yes != deserves_yes;
    return ballot;
}

bool skips_training(const GameState& state) {
    const auto& crops = state.use_vegetable;
    const bool was_trained = state.route_type1 <= kCourseRoute && whole(state.root_check1[kTrainingScene]) != 0;
    // Sorting each pair makes the order of the crops irrelevant: 5 and 2 match 2 and 5. The first
    // season is ruled out, having none before it.
    return state.shuukai != 1 && was_trained && std::minmax(crops[0], crops[1]) == std::minmax(crops[2], crops[3]);
}

}  // namespace tefo
