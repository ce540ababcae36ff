/*
 * Checks the crop vote, from dealing the cards to deciding whether training can be skipped.
 * settle_vote turns four crops, their ranks and the number of right picks into a local order, an
 * adopted pair and a true pair, and cast_vote works on that result. A low number of right picks
 * bends the family's order but leaves the true pair alone. The shortcut of start_vote is partly a
 * matter of chance, so it is counted over a hundred games.
 */
#include "core/rules/crop_vote.h"

#include <gmock/gmock.h>

#include <set>

#include "core/core_fixture.h"

namespace tefo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr PerCard kCrops{kKale, kCabbage, kCowpea, kCarrot};
// Lower is better: 2 and 4 make cabbage and carrot the true pair.
constexpr PerCard kRanks{7, 2, 9, 4};

PerCard local_ranks(const CropVote& vote) {
    return {local_rank(vote, 0), local_rank(vote, 1), local_rank(vote, 2), local_rank(vote, 3)};
}

TEST(CropVote, TheFamilyOrdersTheCropsAsWellAsItAskedAtTheMarket) {
    struct Case {
        int right_picks;
        PerCard local;
        std::array<int, 2> adopted;
    };
    // With 3 right picks the true order stands. With 2 the second and third places change over, so
    // kale is adopted in place of carrot. With 1 or 0 the crops truly ranked second and fourth are
    // adopted.
    for (const Case& c : {Case{3, {3, 1, 4, 2}, {kCabbage, kCarrot}}, Case{2, {2, 1, 4, 3}, {kCabbage, kKale}},
                          Case{1, {4, 3, 2, 1}, {kCarrot, kCowpea}}, Case{0, {4, 3, 2, 1}, {kCarrot, kCowpea}}}) {
        const CropVote vote = settle_vote(kCrops, kRanks, c.right_picks, false);
        EXPECT_EQ(local_ranks(vote), c.local) << c.right_picks;
        EXPECT_EQ(vote.u_vegetable, c.adopted) << c.right_picks;
        EXPECT_THAT(vote.true_vege, ElementsAre(kCabbage, kCarrot));
    }
}

TEST(CropVote, AnExportCropOnTopMakesTheFamilyThinkAgainOnce) {
    const PerCard crops{kPassionFruit, kPotato, kCowpea, kKale};
    // One right pick would adopt the crops truly ranked second and fourth, cowpea and passion
    // fruit. The export crop makes the family think again, and kale takes its place.
    EXPECT_THAT(settle_vote(crops, {10, 1, 6, 7}, 1, false).u_vegetable, ElementsAre(kCowpea, kKale));
    EXPECT_THAT(settle_vote(crops, {10, 1, 6, 7}, 3, false).u_vegetable, ElementsAre(kPotato, kCowpea));

    const CropVote best = settle_vote(crops, {1, 2, 6, 7}, 3, false);
    EXPECT_THAT(best.u_vegetable, ElementsAre(kPotato, kKale));
    EXPECT_THAT(best.true_vege, ElementsAre(kPassionFruit, kPotato));
    // Passion fruit comes second here and sets off the second look, which itself arrives at
    // passion fruit and kale. That result stands, because there is no third look.
    EXPECT_THAT(settle_vote(crops, {2, 1, 6, 7}, 3, false).u_vegetable, ElementsAre(kPassionFruit, kKale));
}

TEST(CropVote, EqualOrMissingRanksAreToldApartByCropNumber) {
    EXPECT_THAT(local_ranks(settle_vote(kCrops, {0, 0, 0, 0}, 3, false)), ElementsAre(4, 1, 3, 2));
    // The missing rank 0 sorts ahead of the others, so carrot leads. Cowpea and kale tie at 5, and
    // the lower crop number goes first.
    EXPECT_THAT(local_ranks(settle_vote(kCrops, {5, 8, 5, 0}, 3, false)), ElementsAre(3, 4, 2, 1));
}

// Hand 2 follows says_yes and the other three follow the local rank. In the first round, local
// ranks 2 and 3 split those three hands, and the answers tried there are not counted as missed. In
// a revote or with the shortcut the three vote as one, and the answer is judged against the true
// pair.
TEST(CropVote, HandsAndJudgingFollowTheLocalRankButOnlyTheTruePairDeservesYes) {
    using enum VoteRound;
    struct Case {
        bool shortcut;
        VoteRound round;
        int card;
        bool says_yes;
        std::array<bool, 4> hands;
        bool missed;
    };
    // The cards' local ranks are 2, 1, 4, 3, and cards 1 and 3 hold the true pair.
    const std::vector<Case> cases{
        {false, first, 1, true, {true, true, true, true}, false},
        {false, first, 1, false, {true, true, false, true}, true},
        {false, first, 2, false, {false, false, false, false}, false},
        {false, first, 2, true, {false, false, true, false}, true},
        {false, first, 0, true, {false, false, true, true}, false},
        {false, first, 3, false, {true, true, false, false}, false},
        {false, revote, 0, false, {true, true, false, true}, false},
        {false, revote, 0, true, {true, true, true, true}, true},
        {false, revote, 3, true, {false, false, true, false}, false},
        {true, first, 0, true, {true, true, true, true}, true},
        {true, first, 3, false, {false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        const Ballot ballot = cast_vote(settle_vote(kCrops, kRanks, 2, c.shortcut), c.round, c.card, c.says_yes);
        EXPECT_EQ(ballot.yes, c.hands) << &c - cases.data();
        EXPECT_EQ(ballot.missed, c.missed) << &c - cases.data();
    }
}

using CropVoteStart = CoreTest;

TEST_F(CropVoteStart, TheShortcutIsCertainForTheFourBestCropsAndOtherwiseGrowsWithSkill) {
    const auto shortcuts_in_100 = [&](double skill_sum) {
        int count = 0;
        const Skills skills{skill_sum / 2, skill_sum / 4, skill_sum / 4};
        for (int game = 0; game < 100; ++game) count += start_vote(state, core.data, skills, random).shortcut_f ? 1 : 0;
        return count;
    };
    state.shop_vegetable = {kPotato, kCabbage, kCarrot, kTomato};
    EXPECT_EQ(shortcuts_in_100(0), 100);
    state.shop_vegetable[3] = kBulbOnion;
    EXPECT_EQ(shortcuts_in_100(0), 0);
    // A sum of 80 against 120 gives about two games in three. The margin of 15 is roughly three
    // standard deviations for 100 draws.
    EXPECT_NEAR(shortcuts_in_100(80), 67, 15);
    EXPECT_EQ(shortcuts_in_100(120), 100);
    state.shuukai = 2;
    EXPECT_EQ(shortcuts_in_100(80), 100);
}

TEST(CropVote, TheDealKeepsTheCropsAndChangesTheirPlaces) {
    Random random{1};
    std::set<PerCard> seen;
    for (int deal = 0; deal < 300; ++deal) seen.insert(deal_cards(kCrops, random));
    // Four different cards have 4! = 24 orders, and 300 deals are expected to meet them all.
    EXPECT_EQ(seen.size(), 24);
    EXPECT_THAT(seen, testing::Each(UnorderedElementsAreArray(kCrops)));
}

TEST(CropVote, TrainingIsSkippedOnlyForTheSamePairAfterATrainedSeasonOnRouteOne) {
    const auto skips = [](const std::function<void(GameState&)>& change) {
        GameState state;
        state.shuukai = 2;
        state.route_type1 = 1;
        state.root_check1[kTrainingScene] = 3;
        // Slots 0 and 1 are compared with slots 2 and 3 as a pair, so the swapped order still
        // counts as the same crops.
        state.use_vegetable = {kPotato, kCabbage, kCabbage, kPotato};
        change(state);
        return skips_training(state);
    };
    EXPECT_TRUE(skips([](GameState&) {}));
    EXPECT_FALSE(skips([](GameState& state) { state.shuukai = 1; }));
    EXPECT_FALSE(skips([](GameState& state) { state.route_type1 = 2; }));
    EXPECT_FALSE(skips([](GameState& state) { state.root_check1[kTrainingScene] = 0.9; }));
    EXPECT_FALSE(skips([](GameState& state) { state.use_vegetable[1] = kKale; }));
}

}  // namespace
}  // namespace tefo
