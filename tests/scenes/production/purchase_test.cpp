/*
 * Buys seed and tools in the shop scenes and checks the money, the recorded purchases and the
 * messages beside the shelves. Two shelves take turns in front, seeds on s_panel1 and tools on
 * s_panel2, so a test has to bring a shelf forward before buying from it. Purchases change the
 * money at once, and overspending ends the game.
 */
#include <gmock/gmock.h>

#include <set>

#include "playtest/roads.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using enum SceneLabel;
using testing::ElementsAre;

constexpr auto kAllMet = "1,1,1,1,1,1,1";
constexpr auto kFirstSeed = "main.s_panel1.s_panel.s_panel_1.buy_btn";
constexpr auto kSecondSeed = "main.s_panel1.s_panel.s_panel_2.buy_btn";
constexpr auto kHoe = "main.s_panel2.s_panel.s_panel_2.buy_btn";

// Waits after each tap so that the next path is ready when its turn comes. Tests that want taps in
// quick succession call tap directly instead.
void tap_and_watch(Player& play, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        play.tap(path);
        play.watch(1200_ms);
    }
}

TEST(Purchase, BooksTheBestInputsInEveryLanguage) {
    for (const char* language : kLanguageWords) {
        // The money is exactly the price of the best inputs: 34 + 6 + 2 = 42 for the first crop
        // and 60 + 4 + 2 = 66 for the second make 108, which leaves 0.
        Playtest play{p1_6_0, {{"money", "108"}, {"business_meeting", kAllMet}}, {.language = language}};
        play.play_to(p1_6_1);
        play_production(play, {});
        EXPECT_EQ(play.scene(), p1_17_0);
        EXPECT_EQ(play.game().money, 0);
        EXPECT_THAT(play.game().seed_shop, ElementsAre(0, 1, 0, 1, 1, 1));
        EXPECT_THAT(play.game().cost_vegetable, ElementsAre(34 + 6 + 2, 60 + 4 + 2));
    }
}

TEST(PurchaseLeadIn, EveryLineIsOnTheScreenHoweverFastThePlayerTaps) {
    for (const char* route_type : {"1", "2"}) {
        Playtest play{p1_6_0, {{"route_type", route_type}}};
        // A set, because the same line is read on many 20 ms steps; its size is the number of
        // different lines that were seen.
        std::set<std::string> seen;
        while (play.scene() == p1_6_0) {
            play.tap(Point{960, 600});
            play.wait(20_ms);
            if (const std::string line = play.text("main.fuki"); !line.empty()) seen.insert(line);
        }
        EXPECT_EQ(seen.size(), 2U) << route_type;
    }
}

TEST(Purchase, TheProjectsFarmerGetsOnlyStandardSeedAndOneThingAtATime) {
    for (const char* language : kLanguageWords) {
        // The save already records purchases, so the check after the first seed also shows that
        // they were cleared.
        Playtest play{
            p1_6_0n, {{"money", "100"}, {"route_type", "2"}, {"seed_shop", "0,1,0,1,1,1"}}, {.language = language}};
        tap_and_watch(play, {"main.ex.ok_btn", "main.help_btn", "main.help_board.close_btn", "main.s_panel2.sel_btn"});
        EXPECT_FALSE(play.offers("main.s_panel2.s_panel"));
        tap_and_watch(play, {"main.s_panel1.sel_btn"});
        // No time passes before the second seed is tapped, and that tap must buy nothing: one
        // thing at a time.
        play.tap(kFirstSeed);
        tap_and_watch(play, {kSecondSeed});
        EXPECT_THAT(play.game().seed_shop, ElementsAre(1, 0, 0, 0, 0, 0));
        play.tap(kSecondSeed);
        EXPECT_FALSE(play.offers("main.next_btn"));
        // Taps NEXT while it is not yet on offer; the scene must take no harm from it and still
        // lead on.
        play.tap("main.next_btn");
        EXPECT_FALSE(play.offers("main.s_panel2"));
        play.play_to(p1_17_0n);
        // The two standard seeds cost 17 and 30, leaving 53 of the 100.
        EXPECT_EQ(play.game().money, 100 - 17 - 30);
    }
}

TEST(Purchase, SaysEachThingOnceAndNamesNextOnlyOnceItIsThere) {
    Playtest play{p1_6_1};
    tap_and_watch(play, {"main.ex.ok_btn"});
    EXPECT_THAT(play.text("main.last_com"), testing::Not(testing::HasSubstr("NEXT")));
    tap_and_watch(play, {kFirstSeed});
    // The receipt says where the packet went; the shelf only ticks it off.
    EXPECT_EQ(play.text("main.s_panel1.s_panel.s_panel_1.reason"), "");
    std::size_t carts = 0;
    // Counts texts that match in full, so a longer sentence containing the words does not add to
    // the number.
    for (const ShownText& shown : play.texts()) carts += shown.text == "In your cart" ? 1 : 0;
    EXPECT_EQ(carts, 1);
}

TEST(Purchase, TheToolShelfTakesTheSeedShelfsPlaceAndNothingElse) {
    for (const char* language : kLanguageWords) {
        Playtest play{p1_6_1, {{"business_meeting", kAllMet}}, {.language = language}};
        tap_and_watch(play, {"main.ex.ok_btn", kFirstSeed});
        // Kept to show that the hint changes with the shelf and comes back unchanged on return.
        const std::string seed_hint = play.text("main.last_com");
        const double tool_tab = play.await("main.s_panel2.sel_btn").at.y;
        ASSERT_NE(play.text("main.under_com"), "");
        tap_and_watch(play, {"main.s_panel2.sel_btn"});
        // The tabs stand on the shelves' top edge, whichever shelf is in front.
        EXPECT_EQ(play.await("main.s_panel1.sel_btn").at.y, tool_tab) << language;
        EXPECT_EQ(play.text("main.under_com"), "") << language;
        EXPECT_NE(play.text("main.last_com"), seed_hint) << language;
        // The receipt stays, though nothing from this shelf is on it.
        EXPECT_NE(play.text("main.head"), "") << language;
        EXPECT_EQ(play.text("main.last_vegi1_txt"), "") << language;
        tap_and_watch(play, {"main.s_panel1.sel_btn"});
        EXPECT_EQ(play.text("main.last_com"), seed_hint) << language;
        EXPECT_NE(play.text("main.last_vegi1_txt"), "") << language;
    }
}

TEST(Purchase, RefusesAToolThatWouldTakeTheSeedMoney) {
    for (const char* language : kLanguageWords) {
        Playtest play{p1_6_1, {{"money", "50"}, {"business_meeting", kAllMet}}, {.language = language}};
        tap_and_watch(play, {"main.ex.ok_btn", "main.s_panel2.sel_btn", kHoe});
        EXPECT_NE(play.text("main.alert1"), "");
        // A refusal takes no money, and the button stays on offer.
        EXPECT_EQ(play.game().money, 50);
        EXPECT_TRUE(play.offers(kHoe));
        tap_and_watch(play, {"main.s_panel1.sel_btn"});
        // The warning belongs to the tool shelf and must not outlast the change to the seeds.
        EXPECT_EQ(play.text("main.alert1"), "");
    }
}

TEST(Purchase, TheArrowsStopAtTheEndsOfTheShelf) {
    Playtest play{p1_6_1};
    tap_and_watch(play, {"main.ex.ok_btn"});
    EXPECT_FALSE(play.offers("main.s_panel1.return_btn"));
    int steps = 0;
    // Each round taps twice but must move the row by one step. If the second tap counted as well,
    // the end would be reached in fewer than seven rounds.
    for (; play.offers("main.s_panel1.next_btn"); ++steps) {
        // The second tap comes while the row is still moving.
        const Point arrow = play.await("main.s_panel1.next_btn").at;
        play.tap(arrow);
        play.tap(arrow);
        play.wait(500_ms);
    }
    EXPECT_EQ(steps, 7);
}

TEST(Purchase, OverspendingEndsTheGameForGood) {
    Playtest play{p1_6_1, {{"money", "20"}, {"business_meeting", kAllMet}}};
    tap_and_watch(play, {"main.ex.ok_btn", kSecondSeed});
    // The purchase goes through although it costs 34 and only 20 is there; the debt of 14 is what
    // ends the game.
    EXPECT_EQ(play.game().money, -14);
    EXPECT_FALSE(play.offers("main"));
    play.watch(7000_ms);
    EXPECT_TRUE(play.game_over());
}

TEST(Purchase, ACropWithoutAPlantingGameGoesStraightToTheHarvest) {
    // The first number is the crop to be planted; 7 and 10 skip the planting scenes.
    for (const char* crops : {"7,5,5,8", "10,5,5,8"}) {
        Playtest play{p1_6_1, {{"money", "100"}, {"use_vegetable", crops}}};
        play_production(play, {});
        EXPECT_EQ(play.scene(), p1_16_0);
    }
}

}  // namespace
}  // namespace tefo
