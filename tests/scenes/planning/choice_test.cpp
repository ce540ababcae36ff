/*
 * Plays the two ways of settling the season's crops: the family vote at p1_13_0 and the yes or no
 * question at p1_13_0n. The vote tests find a crop's card by its name, cast a vote through vote(),
 * and compare the count that comes back, the crops that end up in use_vegetable and the points in
 * root_check1 or root_check2. A vote has one round, or two when the first ends in a tie, and the
 * helpers wait for frames of the clip to tell where it stands.
 */
#include <fmt/format.h>

#include "support/playtest.h"
#include "ui/crops.h"

namespace tefo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What the vote is worth when no ballot of the player is wrong. The agreement scene has its own
// maximum of 5.
constexpr double kFullPoints = 6;

const SaveValues kFourBest{{"shop_vegetable", "5,2,4,3"}, {"quiz_ans", "3,12300,12300,1,1,3"}};
/// With two right picks the family's order is cabbage, kale, carrot, passion fruit: it misjudges the carrot.
/// It has next to no skill, so it does not agree at once.
const SaveValues kMixed{{"shop_vegetable", "9,3,1,4"}, {"quiz_ans", "3,12040,12300,1,1,3"}};
const SaveValues kProject{{"route_type", "2"}, {"use_vegetable", "8,5,5,8"}};

// Takes the record by value, so the shared constants stay as they are. A name that occurs in both
// gets the value from changes.
SaveValues with(SaveValues record, const SaveValues& changes) {
    for (const auto& [name, value] : changes) record[name] = value;
    return record;
}

// Looks for the crop by its name, so a test need not know which card it was dealt to. A crop that
// is not on show gives "no card", and tests compare with that text to see that a card has gone.
std::string card_path(const Playtest& play, int vegeNo) {
    for (int card = 1; card <= 4; ++card) {
        std::string path = fmt::format("main.crop{}", card);
        if (play.text(path).find(crop_name(vegeNo).str()) != std::string::npos) return path;
    }
    return "no card";
}

std::string button_path(const Playtest& play, int vegeNo) {
    // The card's number is the last character of its path: main.crop3 gives main.crop_3_btn. That
    // works because the cards are numbered 1 to 4.
    return fmt::format("main.crop_{}_btn", card_path(play, vegeNo).back());
}

void await_cards(Playtest& play) {
    // The cards take votes at frame 48 in the first round and at frame 120 in the second. Tapping
    // before either is reached would come too early.
    play.play_until([&] { return play.clip().frame() == 48 || play.clip().frame() == 120; }, "the cards");
}

/// Votes on one crop, and gives the count that its card then shows.
std::string vote(Playtest& play, int vegeNo, bool yes) {
    await_cards(play);
    // The path is fixed before the tap, so the count is read from the same card whatever its front
    // shows later.
    const std::string count = card_path(play, vegeNo) + ".crop_ura.vote_num";
    play.tap(button_path(play, vegeNo));
    play.watch(600_ms);
    play.tap(yes ? "main.yes_btn" : "main.no_btn");
    play.watch(800_ms);
    // The count stays empty until the votes are in, so this waits for the text itself and not for
    // a set time.
    play.play_until([&] { return !play.text(count).empty(); }, "the count");
    return play.text(count);
}

TEST(Vote, TheFourBestCropsAreSettledAtOnce) {
    for (const bool phone : {false, true}) {
        Playtest play{SceneLabel::p1_13_0, kFourBest, {.phone = phone}};
        play.tap("main.ok_btn");
        // The number returned is that of the yes votes, and here the family agrees with the player
        // throughout: 0 for a crop turned down, 4 for one taken.
        EXPECT_EQ(vote(play, kCarrot, false), "0");
        EXPECT_EQ(vote(play, kPotato, true), "4");
        EXPECT_EQ(vote(play, kTomato, false), "0");
        EXPECT_EQ(vote(play, kCabbage, true), "4");
        play.play_until([&] { return play.clip().label() == "next_v1"; });
        EXPECT_EQ(card_path(play, kTomato), "no card");
        EXPECT_NE(card_path(play, kCabbage), "no card");
        play.play_to(SceneLabel::p1_14_0);
        // The two winners take the first two places, and the last two are left alone.
        EXPECT_THAT(play.game().use_vegetable, ElementsAre(kPotato, kCabbage, kTomato, kBulbOnion));
        EXPECT_EQ(play.game().root_check1[kCropSelectionScene], kFullPoints);
        const auto cues = play.take_cues();
        EXPECT_THAT(cues, Contains("sound:p78").Times(2));
        EXPECT_THAT(cues, Not(Contains("sound:p54")));
    }
}

TEST(Vote, ACountStandsUnderTheWordOfTheVotesItCounts) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p1_13_0, kFourBest, {.language = language}};
        play.tap("main.ok_btn");
        EXPECT_EQ(vote(play, kCarrot, false), "0");
        // A unanimous no reads as 0 under YES, not as 4 under NO.
        EXPECT_EQ(play.text(card_path(play, kCarrot) + ".crop_ura.vote_yes"), _("YES").str()) << language;
    }
}

TEST(Vote, ATieIsTalkedOverAndOnlyItsTwoCardsAreVotedAgain) {
    // A std::string, so that the comparison with "sp" is one of contents; two char pointers would
    // compare addresses.
    for (const std::string language : kLanguageWords) {
        Playtest play{SceneLabel::p1_13_0, kMixed, {.language = language, .phone = language == "sp"}};
        play.tap("main.ok_btn");
        play.play_until([&] { return play.clip().frame() == 39; });
        play.watch(300_ms);
        await_cards(play);
        // The help board is opened and closed in the middle of the round, and the votes that
        // follow must not be upset by it.
        play.tap("main.help_btn");
        play.tap("main.help_board.close_btn");
        EXPECT_EQ(vote(play, kCabbage, true), "4");
        await_cards(play);
        EXPECT_FALSE(play.offers(button_path(play, kCabbage)));
        // Kale has the player and one other behind it, carrot two others without the player, so
        // both stand at 2 and tie for the second place. Cabbage with 4 is settled and passion
        // fruit with 0 is out.
        EXPECT_EQ(vote(play, kKale, true), "2");
        EXPECT_EQ(vote(play, kCarrot, false), "2");
        EXPECT_EQ(vote(play, kPassionFruit, false), "0");
        play.take_cues();
        play.play_until([&] { return play.clip().frame() == 108; });
        play.watch(100_ms);
        EXPECT_THAT(play.take_cues(), Contains("sound:p57").Times(3));

        await_cards(play);
        EXPECT_FALSE(play.offers(button_path(play, kCabbage)));
        EXPECT_EQ(card_path(play, kPassionFruit), "no card");
        // In the second round the four votes are split between the two cards: 1 for carrot, the
        // player's own, and 3 for kale, which wins.
        EXPECT_EQ(vote(play, kCarrot, true), "1");
        EXPECT_EQ(vote(play, kKale, false), "3");
        play.play_until([&] { return play.clip().frame() == 166; });
        play.watch(100_ms);
        play.play_until([&] { return play.clip().frame() == 212; });
        play.watch(1500_ms);
        play.play_to(SceneLabel::p1_14_0);
        // The player was right each time that it counted, and was outvoted.
        EXPECT_EQ(play.game().root_check1[kCropSelectionScene], kFullPoints);
        EXPECT_THAT(play.game().use_vegetable, ElementsAre(kCabbage, kKale, kTomato, kBulbOnion));
    }
}

TEST(Vote, WrongVotesCostMotivationButNeverChangeTheCrops) {
    Playtest play{SceneLabel::p1_13_0, with(kFourBest, {{"shuukai", "2"}, {"wife_join", "0"}, {"farmers_type", "3"}})};
    play.tap("main.ok_btn");
    // The player votes against the family on every card, so the good crops drop from 4 to 3 and
    // the others rise from 0 to 1. The majority still carries each one.
    for (const int vegeNo : {kPotato, kCabbage}) EXPECT_EQ(vote(play, vegeNo, false), "3");
    for (const int vegeNo : {kTomato, kCarrot}) EXPECT_EQ(vote(play, vegeNo, true), "1");
    play.play_until([&] { return play.clip().frame() == 178; });
    play.watch(400_ms);
    EXPECT_THAT(play.text("main.fuki"), HasSubstr("Potato: 3 of 4"));
    play.play_to(SceneLabel::p1_14_0);
    // Each of the four wrong votes costs 2, so the result is 6 - 8 = -2: points may fall below
    // zero. They go to the second season's list, and the first season's entry stays 0.
    EXPECT_EQ(play.game().root_check2[kCropSelectionScene], kFullPoints - 8);
    EXPECT_EQ(play.game().root_check1[kCropSelectionScene], 0);
    EXPECT_EQ(play.game().use_vegetable[0], kPotato);
}

TEST(Vote, LastSeasonsPairGoesStraightToThePurchaseWithTheTrainingsPoints) {
    // Last season's pair is cabbage and potato, 3,2, while the vote settles 2,3. The same two
    // crops must be recognised in either order for the training to be skipped.
    const SaveValues trained{{"shuukai", "2"},
                             {"route_type1", "1"},
                             {"use_vegetable", "3,2,3,2"},
                             {"root_check1", "0,0,0,0,0,0,3,0,0,0,0,0"}};
    for (const std::string language : kLanguageWords) {
        Playtest play{SceneLabel::p1_13_0, with(kFourBest, trained), {.language = language}};
        play_choice(play, {});
        EXPECT_EQ(play.scene(), SceneLabel::p1_6_0);
        EXPECT_EQ(play.game().root_check2[kCropSelectionScene], kFullPoints);
        EXPECT_GT(play.game().root_check2[kTrainingScene], 0);
    }
}

TEST(Vote, EndsEvenWhenTheCropsHaveNoRanks) {
    Playtest play{SceneLabel::p1_13_0, with(kMixed, {{"shop_vegetable", "0,9,0,9"}})};
    play.tap("main.ok_btn");
    int picks = 0;
    // The condition does the voting itself: each time it is asked, it says yes to every card on
    // offer, then reports whether the vote is over.
    play.play_until([&] {
        for (int card = 1; card <= 4; ++card) {
            const std::string button = fmt::format("main.crop_{}_btn", card);
            if (!play.offers(button)) continue;
            play.tap(button);
            play.tap("main.yes_btn");
            ++picks;
        }
        return play.clip().label() == "next_v1";
    });
    // Four cards in the first round and two in the second. The vote must end there, even if the
    // second round settles nothing.
    EXPECT_EQ(picks, 6);
}

TEST(Agreement, YesAtOnceGivesFullPoints) {
    Playtest play{SceneLabel::p1_13_0n, with(kProject, {{"shuukai", "2"}}), {.phone = true}};
    play_choice(play, {});
    EXPECT_EQ(play.scene(), SceneLabel::p1_6_0n);
    EXPECT_EQ(play.game().root_check2[kCropSelectionScene], 5);
    // Played in the second season, so the first season's entry must stay untouched.
    EXPECT_EQ(play.game().root_check1[kCropSelectionScene], 0);
    EXPECT_THAT(play.take_cues(), Contains("sound:p57").Times(3));
}

TEST(Agreement, NoBringsTheQuestionBackAndTheFirstAnswerCounts) {
    for (const std::string language : kLanguageWords) {
        Playtest play{SceneLabel::p1_13_0n, with(kProject, {{"farmers_type", "4"}}), {.language = language}};
        for (const char* answer : {"main.no_btn", "main.no_btn", "main.yes_btn"}) {
            play.await(answer);
            play.watch(400_ms);
            play.tap(answer);
            // Both buttons go as soon as one is tapped, so a question cannot be answered twice.
            // After a no they come back, which the next round waits for.
            EXPECT_FALSE(play.offers("main.yes_btn") || play.offers("main.no_btn"));
            play.watch(1000_ms);
        }
        play.play_to(SceneLabel::p1_6_0n);
        // The yes at the end does not bring back the full 5: the first no has already set the
        // points to 3.
        EXPECT_EQ(play.game().root_check1[kCropSelectionScene], 3);
    }
}

}  // namespace
}  // namespace tefo
