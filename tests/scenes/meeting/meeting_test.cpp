/*
 * Checks the business meeting, where the player stops a roulette that draws three of seven
 * partners, or pays for visits in coin mode, and then goes on with NEXT. Two small tests take the
 * partners' names and the Roulette by themselves; the others tap through p1_9_1 and read the game,
 * the cards and the comment strips. The game's business_meeting holds one number per card, with 1
 * for a drawn or paid partner, and the tests count or compare these. A roulette run has to close
 * the opening panel, press START and then STOP before a card counts as a visit.
 */
#include "core/rules/meeting.h"

#include <fmt/format.h>

#include "scenes/meeting/partner_card.h"
#include "scenes/meeting/partners.h"
#include "support/playtest.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

using testing::ElementsAre;

TEST(Partners, NoTradeIsNamedLikeAFarmerType) {
    for (int number = 1; number <= 7; ++number) {
        const std::string trade = partner_numbered(number).trade.str();
        // A trade of one word has no space; find() then returns npos and substr() takes the whole
        // name, so such a trade is compared in full.
        const std::string first_word = trade.substr(0, trade.find(' '));
        for (const int type : {kYouths, kMiddles, kWomen, kSeniors}) {
            EXPECT_FALSE(farmer_type_name(type).str().starts_with(first_word)) << trade;
        }
    }
}

TEST(Roulette, AlwaysEndsOnAResultSet) {
    // The first list holds the sets that can be the result, the second the sets shown in between.
    // change() shows an in-between set and then the result set it leads to: {7, 1, 5}, {1, 2, 3},
    // {3, 6, 2}, {4, 5, 6}, and then from the start again. A stop on {7, 1, 5} therefore still
    // ends on {1, 2, 3}.
    Roulette roulette{{{1, 2, 3}, {4, 5, 6}}, {{7, 1, 5}, {3, 6, 2}}};
    const std::vector<std::pair<PartnerSet, PartnerSet>> shown_and_result{{{7, 1, 5}, {1, 2, 3}},
                                                                          {{1, 2, 3}, {1, 2, 3}},
                                                                          {{3, 6, 2}, {4, 5, 6}},
                                                                          {{4, 5, 6}, {4, 5, 6}},
                                                                          {{7, 1, 5}, {1, 2, 3}}};
    for (const auto& [shown, result] : shown_and_result) {
        EXPECT_EQ(roulette.change(), shown);
        EXPECT_EQ(roulette.result(), result);
    }
}

TEST(BusinessMeeting, StopKeepsTheManagementPointAndRunningOutLosesIt) {
    for (const bool stops : {true, false}) {
        Playtest play{SceneLabel::p1_9_1};
        play.tap("main.panel_out_btn");
        play.tap("main.start_btn");
        // Keeps the place rather than the name, as the button may no longer be offered once the
        // time has run out; a tap on a point works either way.
        const Point stop = play.await("main.stop_btn").at;
        if (!stops) play.wait(9400_ms);
        play.tap(stop);
        // The second tap shows that pressing again neither costs nor adds anything: the point, the
        // watch and the number of partners are as after one press.
        play.tap(stop);
        EXPECT_EQ(play.game().management1[2], stops ? 1 : 0);
        EXPECT_EQ(play.text("main.watch"), stops ? "10" : "0");
        EXPECT_EQ(std::ranges::count(play.game().business_meeting, 1), 3);
    }
}

TEST(BusinessMeeting, OnlyTheThreeDrawnCanBeVisitedAndEachCountsOnce) {
    Playtest play{SceneLabel::p1_9_1};
    for (const char* button : {"main.panel_out_btn", "main.card3", "main.start_btn", "main.stop_btn"}) play.tap(button);
    // Cards 1, 2 and 6 are drawn. Card 3 was pressed before START, which was a preview and gives
    // it no place among the three.
    ASSERT_THAT(play.game().business_meeting, ElementsAre(1, 1, 0, 0, 0, 1, 0));
    // Card 1 is opened twice on purpose. After the third tap just two partners have been visited,
    // so NEXT is still missing and cultivation1[2] still 0 when card 6 is about to be pressed;
    // that visit completes the three.
    for (const char* card : {"main.card1", "main.card1", "main.card2", "main.card6"}) {
        EXPECT_FALSE(play.offers("main.next_btn"));
        EXPECT_EQ(play.game().cultivation1[2], 0);
        play.tap(card);
        play.tap("main.panel.off_btn1");
    }
    EXPECT_FALSE(play.offers("main.card3"));
    EXPECT_EQ(play.game().cultivation1[2], 1);
    EXPECT_EQ(play.game().forum_click, 1);
    play.tap("main.next_btn");
    play.play_to(SceneLabel::p1_9_4);
    play.play_to(SceneLabel::p1_10_0);
}

/// The seven cards as they lie: '.' turned down, 'f' the face, 't' the trade, 'v' visited.
std::string cards_of(const Playtest& play) {
    std::string sides;
    // Goes by card number, not by the order of the children, so that the letter at place n belongs
    // to card n + 1 however the cards are stacked.
    for (int number = 1; number <= kPartnerCount; ++number) {
        for (const auto& child : play.clip().children()) {
            const auto* card = dynamic_cast<const PartnerCard*>(child.get());
            if (card == nullptr || child->name() != fmt::format("card{}", number)) continue;
            // The side's enum value is the index, so the letters must keep the order of that enum;
            // at() throws for a side beyond these four.
            sides += std::array{'.', 'f', 't', 'v'}.at(static_cast<std::size_t>(card->side()));
        }
    }
    return sides;
}

TEST(BusinessMeeting, APreviewClickInTheRouletteTurnsOneCardAndItsCommentWaitsForItsOwnClick) {
    Playtest play{SceneLabel::p1_9_1};
    play.tap("main.panel_out_btn");
    play.await("main.card1");
    play.tap("main.start_btn");
    play.watch(450_ms);
    // Cards 1, 6 and 7 lie face up here, which is the state that the three presses below start
    // from.
    ASSERT_EQ(cards_of(play), "f....ff") << "the first change has been shown";
    // A card that the roulette has turned down turns to its trade as well, and back when another is pressed.
    for (const auto& [card, sides] :
         {std::pair{"main.card2", "ft...ff"}, {"main.card7", "f....ft"}, {"main.card4", "f..t.ff"}}) {
        play.tap(card);
        // Pressing card 7 turns card 2 down again and card 7 to its trade; pressing card 4 then
        // gives card 7 its face back. At most one card shows its trade at a time.
        EXPECT_EQ(cards_of(play), sides) << card;
    }
    play.tap("main.stop_btn");
    play.watch(2000_ms);
    EXPECT_EQ(std::ranges::count(play.game().business_meeting, 1), 3);
    EXPECT_NE(play.text("main.com1"), "") << "past START and STOP";
    // Neither START nor STOP has closed the comment; this press does, and it must stay closed.
    play.tap("main.com1");
    play.watch(1000_ms);
    EXPECT_EQ(play.text("main.com1"), "");
}

TEST(BusinessMeeting, ThePreviewHintNeverComesBackOnceTheVisitsAreDone) {
    Playtest play{SceneLabel::p1_9_1};
    for (const char* button : {"main.panel_out_btn", "main.card3", "main.start_btn", "main.stop_btn"}) play.tap(button);
    for (const char* card : {"main.card1", "main.card2", "main.card6"}) {
        play.tap(card);
        play.tap("main.panel.off_btn1");
    }
    // Long enough for the hint to come up: with the three visits done, com2 takes the strip and
    // com1 must stay empty. The second wait, after com2 is closed, gives com1 the chance to
    // return, which it must not take.
    play.watch(2000_ms);
    EXPECT_NE(play.text("main.com2"), "");
    EXPECT_EQ(play.text("main.com1"), "") << "under the hint to press NEXT";
    play.tap("main.com2");
    play.watch(2000_ms);
    EXPECT_EQ(play.text("main.com2"), "");
    EXPECT_EQ(play.text("main.com1"), "");
    EXPECT_TRUE(play.offers("main.next_btn"));
}

TEST(BusinessMeeting, InCoinModeEachVisitIsPaidOnceAndAPoorFarmerCanStillGoOn) {
    // A visit costs 2. With 3 coins one visit leaves 1, and with 7 three visits leave 1, so the
    // farmer can't pay for another one.
    for (const auto& [money, visits] : {std::pair{0, 0}, {3, 1}, {7, 3}}) {
        Playtest play{SceneLabel::p1_9_1, {{"shuukai", "2"}, {"route_type1", "1"}, {"money", std::to_string(money)}}};
        for (int visit = 0; visit < visits; ++visit) {
            EXPECT_FALSE(play.offers("main.next_btn"));
            // The second look at the same card is free: the money falls by 2 for the pair and not
            // by 4.
            for (int look = 0; look < 2; ++look) {
                play.tap(std::array{"main.card1", "main.card2", "main.card5"}.at(visit));
                play.tap("main.panel.off_btn1");
            }
        }
        // One more card than the money allows brings up main.attention and changes neither money
        // nor visits. NEXT must work all the same, even for the farmer who came with nothing.
        play.tap("main.card7");
        EXPECT_NE(play.text("main.attention"), "");
        EXPECT_EQ(play.game().money, money - 2 * visits);
        EXPECT_EQ(std::ranges::count(play.game().business_meeting, 1), visits);
        play.tap("main.next_btn");
        play.play_to(SceneLabel::p1_10_0);
    }
}

TEST(BusinessMeeting, TheCommentStripLeavesEveryCardsNameInView) {
    for (const char* language : kLanguageWords) {
        Playtest coins{
            SceneLabel::p1_9_1, {{"shuukai", "2"}, {"route_type1", "1"}, {"money", "7"}}, {.language = language}};
        for (const char* card : {"main.card1", "main.card2", "main.card5"}) {
            coins.tap(card);
            coins.tap("main.panel.off_btn1");
        }
        coins.watch(3000_ms);
        // Proves that the strip was on screen during the watch; a run in which it never came up
        // would have tested nothing. The coin game brings up com2, and the roulette with a preview
        // of card 7 brings up com1.
        EXPECT_NE(coins.text("main.com2"), "") << language;

        Playtest roulette{SceneLabel::p1_9_1, {}, {.language = language}};
        roulette.tap("main.panel_out_btn");
        roulette.await("main.card1");
        roulette.tap("main.start_btn");
        roulette.watch(450_ms);
        roulette.tap("main.card7");
        roulette.tap("main.stop_btn");
        roulette.watch(3000_ms);
        EXPECT_NE(roulette.text("main.com1"), "") << language;
    }
}

TEST(BusinessMeeting, TheMoneyMeterShowsThePaymentAndClosesAgain) {
    Playtest play{SceneLabel::p1_9_1, {{"shuukai", "2"}, {"route_type1", "1"}, {"money", "7"}}};
    EXPECT_EQ(play.text("main.motiv_k"), "Money");
    play.tap("main.card1");
    // The steps follow the meter in time: no text at 50 ms, the old amount 7 at 500 ms, and 7 - 2
    // = 5 at 1500 ms. The caption returns after the card's panel is closed.
    play.watch(50_ms);
    EXPECT_EQ(play.text("main.motiv_k"), "") << "no caption, and the amount after the opening";
    play.watch(450_ms);
    EXPECT_EQ(play.text("main.motiv_k"), "7");
    play.watch(1000_ms);
    EXPECT_EQ(play.text("main.motiv_k"), "5");
    play.tap("main.panel.off_btn1");
    play.watch(3000_ms);
    EXPECT_EQ(play.text("main.motiv_k"), "Money");
}

TEST(BusinessMeeting, EveryPageFitsAndSixRightAnswersSkipTheQuiz) {
    for (const char* language : kLanguageWords) {
        // The save holds the six right answers, so NEXT leads past the quiz at p1_10_0 straight to
        // p1_10_1.
        Playtest play{SceneLabel::p1_9_1,
                      {{"shuukai", "2"}, {"route_type1", "1"}, {"quiz_ans", "3,12300,12300,1,1,3"}},
                      {.language = language}};
        for (const char* button : {"main.help_btn", "main.help_board.close_btn", "main.card3",
                                   "main.panel.panel.next_btn", "main.panel.panel.next_btn", "main.panel.off_btn2"}) {
            play.tap(button);
        }
        play_scene(play, {});
        EXPECT_EQ(play.scene(), SceneLabel::p1_10_1);
        EXPECT_EQ(play.game().root_check2[3], 2);
    }
}

TEST(MeetingTalks, EachRouteLeadsOnInEveryLanguage) {
    using enum SceneLabel;
    for (const char* language : kLanguageWords) {
        // The loop below goes by the order of SceneLabel and plays on up to p1_9_4. The three
        // targets must therefore come after p1_9_4 in that order, or the loop would run past them.
        for (const auto& [from, to] : {std::pair{p1_9_0, p1_10_0}, {p1_9_0n, p1_13_0n}, {p1_9_0c, p1_17_0c}}) {
            Playtest play{from, {}, {.language = language}};
            while (play.scene() <= p1_9_4) play_scene(play, {});
            EXPECT_EQ(play.scene(), to);
        }
    }
}

}  // namespace
}  // namespace tefo
