/*
 * Plays the accounts scene on a simulated stage, from the farm's figures through the household's
 * to the shop, and checks money, coins, texts and layout. Most tests start from the same saved
 * sale, with a few values changed, then press buttons by their path in the scene and let time run
 * before they look. The coins are found by walking the visible node tree, so their number and
 * places can be compared between steps. The parameterised tests repeat the main paths in each
 * language.
 */
#include <cmath>
#include <optional>
#include <set>

#include "support/playtest.h"

namespace tefo {
namespace {

using enum SceneLabel;
using testing::HasSubstr;
using testing::Not;

/// The Youths' tomatoes and onions, just sold: a profit of 146, which leaves them 190.
SaveValues sold(SaveValues changes = {}) {
    // Insert leaves keys that are already there alone, so a value passed by the caller wins over
    // the default below.
    changes.insert({{"shuukai", "2"},
                    {"money", "69"},
                    {"crop_vegetable", "200,97"},
                    {"price_vegetable", "0.75,1.05"},
                    {"cost_vegetable", "17,30"}});
    return changes;
}

/// The coins in sight, as rectangles of the stage.
void collect_coins(const Node& node, std::vector<Rect>& coins) {
    // A hidden node ends the walk here, so a coin that is itself visible under a hidden parent is
    // not counted.
    if (!node.visible) return;
    if (node.name() == "coin") coins.push_back(node.to_stage()(node.bounds()));
    for (const auto& child : node.children()) collect_coins(*child, coins);
}

std::vector<Rect> coins_of(const Playtest& play) {
    std::vector<Rect> coins;
    collect_coins(play.clip(), coins);
    return coins;
}

// Presses the button of one step and gives the stage 1.5 seconds to show it before the caller
// looks.
void review(Playtest& play, const std::string& button) {
    play.tap("main." + button);
    play.watch(1500_ms);
}

// The first press leads from the farm's page to the household's, the second to the shop. Waiting
// for the shop's own button makes sure that the panel can be used when this returns.
void reach_shop(Playtest& play) {
    play.tap("main.next_btn");
    play.tap("main.next_btn");
    play.await("main.use_panel.ok_btn");
}

class AccountsScreen : public testing::TestWithParam<const char*> {
protected:
    // The test library sets the parameter before it constructs the fixture, so this initialiser
    // can read it.
    const Start start{.language = GetParam()};
};

TEST_P(AccountsScreen, LastYearEndsOnTheStartMoney) {
    Playtest play{p1_8_1, {{"einou_kenshuu", "1"}, {"money", "0"}}, start};
    play.watch(1500_ms);
    play.await("main.next_btn");
    // Matching the end alone leaves the words before the figures open, so one expectation serves
    // each language.
    EXPECT_THAT(play.text("main.title3"), testing::EndsWith("90\n38"));
    play_accounts(play, {});
    EXPECT_EQ(play.scene(), p1_8_3);
    EXPECT_EQ(play.game().money, 116);
}

TEST_P(AccountsScreen, ANewcomerSeesTheFirstSeasonAgain) {
    Playtest play{p1_8_1, sold({{"einou_kenshuu", "1"}, {"route_type1", "4"}, {"end_shop", "160,-1"}}), start};
    play.watch(1500_ms);
    play.tap("main.next_btn");
    play.await("main.next_btn");
    EXPECT_EQ(coins_of(play).size(), 10);
    play.tap("main.next_btn");
    play.play_to(p1_8_3);
    // The season's 190 less the 160 already stored in end_shop leaves 30.
    EXPECT_EQ(play.game().money, 30);
    EXPECT_EQ(play.game().route_type1, 4);
}

TEST_P(AccountsScreen, AThinFirstSeasonLeadsThroughTheShopAndTheAdvice) {
    Playtest play{p1_8_1, sold({{"route_type", "4"}, {"farmers_type", "2"}, {"crop_vegetable", "90,30"}}), start};
    play_accounts(play, {});
    EXPECT_EQ(play.scene(), p0_5);
    EXPECT_EQ(play.game().route_type1, 4);
    EXPECT_EQ(play.game().end_shop[0], 0);
    // The sum comes to 32. Nothing was bought, so the whole amount is left as the season's end
    // money.
    EXPECT_EQ(play.game().end_money[0], 116 + 36 - 120);
    EXPECT_TRUE(play.off().main.end_btn.visible);
}

TEST_P(AccountsScreen, TheRichestSeasonStaysBetweenTheLedgerAndTheMeters) {
    Playtest play{p1_8_1,
                  sold({{"shuukai", "3"},
                        {"farmers_type", "3"},
                        {"use_vegetable", "2,3,2,3"},
                        {"money", "700"},
                        {"total_profit", "100,400,0"},
                        {"crop_vegetable", "512,850"},
                        {"price_vegetable", "2.6,1.3"},
                        {"cost_vegetable", "90,35"}}),
                  start};
    // The capture copies the present handler before the assignment replaces it, so the playtest's
    // own check still runs on each look, followed by the one for the coins. The assertion in the
    // loop leaves this handler, not the test.
    play.on_look = [&play, check = play.on_look] {
        check();
        for (const Rect& coin : coins_of(play)) ASSERT_TRUE(Rect(550, 130, 1040, 880).contains(coin));
    };
    for (const char* button : {"income_btn", "cost_btn", "profit_btn"}) review(play, button);
    play.tap("main.next_btn");
    for (const char* button : {"living_btn2", "remaining_btn2", "savings_btn2"}) review(play, button);
    play.tap("main.next_btn");
    for (const char* item : {"1", "2", "3", "4", "5", "6", "7"}) play.tap(std::string{"main.use_panel.p"} + item);
    play.tap("main.use_panel.ok_btn");
    play.await("main.next_btn");
    play.watch(1000_ms);
    play.tap("main.next_btn");
    play.play_to(credit);
    // With shuukai at 3 the spending goes to the second element of end_shop; the tests that start
    // with shuukai at 2 read the first.
    EXPECT_EQ(play.game().end_shop[1], 335);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountsScreen, testing::ValuesIn(kLanguageWords),
                         [](const auto& test) { return test.param; });

// The music is checked twice, in the credit scene and again at the credits label, so a restart
// with another tune or a stop on the way would show. The end button must then leave no music at
// all.
TEST(SecondSeasonEnd, TheEndingMusicPlaysFromTheTransitionThroughTheCreditsUntilTheEndButton) {
    Playtest play{p1_8_1, sold({{"shuukai", "3"}})};
    play_accounts(play, {});
    ASSERT_EQ(play.scene(), credit);
    play.watch(20000_ms);
    EXPECT_THAT(play.music(), testing::EndsWith("/music/p10.ogg"));
    play_ending(play, {});
    ASSERT_EQ(play.clip().label(), "credits");
    EXPECT_THAT(play.music(), testing::EndsWith("/music/p10.ogg"));
    play.tap("end_btn");
    EXPECT_EQ(play.music(), "");
}

// Each review button has to bring back its step after the animation is over. The places of the
// coins are noted when the animation comes to rest, and the last step of each page must put the
// coins back exactly there.
TEST(AccountsReview, RebuildsWhatTheAnimationShowed) {
    Playtest play{p1_8_1, sold()};
    const auto expect_step = [&](const std::string& button, std::size_t coins, const std::string& total) {
        review(play, button);
        EXPECT_EQ(coins_of(play).size(), coins) << button;
        EXPECT_THAT(play.text("main.motiv"), HasSubstr(total));
    };
    // Rounding to whole units keeps tiny differences of position from counting. A set ignores the
    // order of the coins, and merges two that share a place, so the number of coins is checked
    // separately in each step.
    const auto places = [&] {
        std::set<std::pair<long, long>> all;
        for (const Rect& coin : coins_of(play)) all.emplace(std::lround(coin.x), std::lround(coin.y));
        return all;
    };
    play.await("main.income_btn");
    const auto farm = places();
    // 200 at 0.75 and 97 at 1.05 make 150 and 101.85, told as 251; less the cost of 105 that is
    // the profit of 146. The 84 coins stay in sight through the cost and the profit.
    expect_step("income_btn", 50 + 34, "Income\n251");
    expect_step("cost_btn", 84, "Cost\n105");
    expect_step("profit_btn", 84, "Profit\n146");
    EXPECT_EQ(places(), farm);

    play.tap("main.next_btn");
    play.await("main.living_btn2");
    const auto household = places();
    // The household starts from the profit: 146 less 72 leaves 74, and with the 116 from before
    // the savings come to 190. The 24 coins that remain are joined by 39 more in the last step.
    expect_step("living_btn2", 48, "Living cost\n72");
    expect_step("remaining_btn2", 24, "Remaining\n74");
    expect_step("savings_btn2", 24 + 39, "Savings\n190");
    EXPECT_EQ(places(), household);
}

TEST(AccountsReview, HeadsEachRunOfCoinsByNameAndLeavesTheFiguresToTheSteps) {
    Playtest play{p1_8_1, sold()};
    play.await("main.income_btn");
    // A total is told by its step and by the slip, never a second time over the coins.
    EXPECT_EQ(play.text("main.cost_pane"), "Cost");
    EXPECT_EQ(play.text("main.profit_pane"), "Profit");
    // The slip uses the true minus sign, U+2212, which does not compare equal to a hyphen.
    EXPECT_EQ(play.text("main.sum_slip"), "Income\n251\n\u2212\nCost\n105\n=\nProfit\n146");
    review(play, "income_btn");
    EXPECT_EQ(play.text("main.income_pane"), "Income");
    EXPECT_EQ(play.text("main.cost_pane"), "");
    EXPECT_EQ(play.text("main.sum_slip"), "");
    review(play, "profit_btn");
    EXPECT_EQ(play.text("main.cost_pane"), "Cost");

    play.tap("main.next_btn");
    play.await("main.living_btn2");
    // The lit row of the ledger names the household's coins and tells their total, beside them.
    EXPECT_EQ(play.text("main.household_pane"), "");
    EXPECT_EQ(play.text("main.title3"), "Savings\n190");
    EXPECT_EQ(play.text("main.sum_slip"), "");
}

/// A node of the scene that is in sight, as a rectangle of the stage, or nothing.
std::optional<Rect> shown(const Node& node, std::string_view name) {
    if (!node.visible) return {};
    if (node.name() == name) return node.to_stage()(node.bounds());
    for (const auto& child : node.children()) {
        if (auto found = shown(*child, name)) return found;
    }
    return {};
}

TEST(AccountsPage, ShowsEachFarmStepBesideItsCoinsUntilTheSumTakesItsPlace) {
    Playtest play{p1_8_1, sold()};
    for (const int frame : {30, 60}) {
        // Waiting for at least this frame, rather than for exactly this one, still ends if the
        // clip has already gone past it.
        play.play_until([&] { return play.clip().frame() >= frame; });
        play.watch(300_ms);
        const auto art = shown(play.clip(), "page_art");
        // The picture is dereferenced in the next line, so a missing one must end the test here.
        ASSERT_TRUE(art) << frame;
        for (const Rect& coin : coins_of(play)) EXPECT_TRUE(art->overlap(coin).empty()) << frame;
    }
    play.await("main.income_btn");
    EXPECT_FALSE(shown(play.clip(), "page_art"));
    EXPECT_TRUE(shown(play.clip(), "sum_slip"));
}

TEST(AccountsPage, ShowsEachHouseholdStepBesideItsCoinsAndEachWordOnce) {
    Playtest play{p1_8_1, sold()};
    play.await("main.next_btn");
    play.tap("main.next_btn");
    // The living cost, what remains, and the savings falling in; then at rest.
    const auto check_page = [&](const std::string& when) {
        const auto art = shown(play.clip(), "page_art");
        const auto pane = shown(play.clip(), "household_pane");
        ASSERT_TRUE(art && pane) << when;
        EXPECT_GE(art->x, pane->right()) << when;
        for (const Rect& coin : coins_of(play)) EXPECT_TRUE(art->overlap(coin).empty()) << when;
        EXPECT_EQ(play.text("main.household_pane"), "") << when;
    };
    for (const int frame : {258, 270, 300}) {
        play.play_until([&] { return play.clip().frame() >= frame; });
        play.watch(300_ms);
        check_page(std::to_string(frame));
    }
    play.await("main.living_btn2");
    play.watch(1500_ms);
    check_page("at rest");
    EXPECT_FALSE(shown(play.clip(), "sum_slip"));
    for (const std::string figure : {"72", "74", "190", "Savings"}) {
        // The whole text has to equal the figure, so a title such as "Savings" followed by its
        // amount in one text is not counted.
        EXPECT_EQ(std::ranges::count(play.texts(), figure, &ShownText::text), 1) << figure;
    }
}

TEST(AccountsPage, FramesTheHouseholdsCoinsWithoutAnEmptyHeadingAndSetsTheStepsPictureOnAPlate) {
    Playtest play{p1_8_1, sold()};
    play.await("main.next_btn");
    play.tap("main.next_btn");
    play.await("main.living_btn2");
    play.watch(1500_ms);
    const Node* pane = node_at(play.off(), "main.household_pane");
    // The children are reached by position below, so the pane must exist and have at least two of
    // them.
    ASSERT_TRUE(pane && pane->children().size() >= 2);
    const auto top_of = [](const Node& node) { return node.to_stage()(node.bounds()).y; };
    // The frame, and the white inside on it, which is the last.
    EXPECT_LE(top_of(*pane->children().back()) - top_of(*pane->children().at(1)), 8) << "a bar with nothing in it";
    const auto plate = shown(play.clip(), "page_plate");
    const auto art = shown(play.clip(), "page_art");
    ASSERT_TRUE(plate && art);
    EXPECT_TRUE(plate->contains(art->centre()));
    // The plate may not touch the pane at all, while the picture's centre has to lie on the plate.
    EXPECT_TRUE(plate->overlap(pane->to_stage()(pane->bounds())).empty());
    EXPECT_TRUE(kStage.contains(*plate));
}

TEST(AccountsDebt, EndsTheGame) {
    // Ten tomatoes at 0.75 bring in 7.5, far too little, and with no money in hand the season ends
    // at -25.
    Playtest play{p1_8_1, sold({{"money", "0"}, {"crop_vegetable", "10,0"}})};
    play_accounts(play, {});
    play.watch(6000_ms);
    EXPECT_TRUE(play.game_over());
    EXPECT_THAT(play.text("main.motiv"), HasSubstr("-25"));
    EXPECT_FALSE(play.offers("main.next_btn"));
}

TEST(HouseholdShop, SellsWhatCanBePaidAndTakesItBack) {
    Playtest play{p1_8_1, sold({{"farmers_type", "4"}, {"money", "53"}, {"crop_vegetable", "0,0"}})};
    reach_shop(play);
    EXPECT_THAT(play.text("main.use_panel.hint"), HasSubstr("100"));
    // The spending of 15 and the 25 left add up to 40, so that was the money on entry and pressing
    // p2 bought nothing. Then p5 takes 10, p6 10 and p7 5, and a second press on p5 gives its 10
    // back: 40, 30, 20, 15, 25.
    for (const auto& [item, money] : {std::pair{"p2", 40}, {"p5", 30}, {"p6", 20}, {"p7", 15}, {"p5", 25}}) {
        play.tap(std::string{"main.use_panel."} + item);
        EXPECT_EQ(play.game().money, money) << item;
    }
    play.tap("main.use_panel.ok_btn");
    EXPECT_FALSE(play.offers("main.use_panel"));
    EXPECT_EQ(play.game().end_shop[0], 15);
    EXPECT_EQ(play.game().end_money[0], 25);
    EXPECT_EQ(coins_of(play).size(), 9);
}

TEST(HouseholdShop, ShowsTheSavingsOnceWhileTheMeterTellsThemAndTheSpendingBesideTheWares) {
    for (const char* language : kLanguageWords) {
        Playtest play{p1_8_1, sold(), {.language = language}};
        reach_shop(play);
        play.tap("main.use_panel.p2");
        play.wait(600_ms);
        // The meter tells what is left; the ledger under the shop names the savings too, but the shop does not.
        EXPECT_EQ(std::ranges::count(play.texts(), shown_number(play.game().money), &ShownText::text), 1) << language;
        EXPECT_THAT(play.text("main.use_panel"), Not(HasSubstr(play.off().core.data.text("savings")))) << language;
        EXPECT_EQ(play.text("main.use_panel.what_money.kaz"), shown_number(190 - play.game().money)) << language;
    }
}

// Leaves after a purchase has been confirmed, then plays the same accounts again from the saved
// game. Spending and remaining money must still add up to the season's 190; a sale or a purchase
// counted twice would break that sum.
TEST(HouseholdShop, ASeasonLeftHalfWayIsCountedOnlyOnce) {
    Playtest play{p1_8_1, sold({{"wife_join", "0"}})};
    reach_shop(play);
    play.tap("main.use_panel.p1");
    play.tap("main.use_panel.ok_btn");
    play.tap("end_btn");
    play.play_to(p0_0);

    ASSERT_TRUE(play.off().continue_game(1));
    play_accounts(play, {.spendthrift = true});
    EXPECT_EQ(play.game().end_shop[0] + play.game().end_money[0], 190);
    EXPECT_EQ(play.scene(), p0_5);
}

TEST(HouseholdShop, TheStoredHeartsOnlyGoDown) {
    // With no points the Youths' motivation is 3, which a season without purchases caps at 2.4.
    for (const auto& [before, after] : {std::pair{"4", 1}, {"0", 0}}) {
        Playtest play{p1_8_1, sold({{"bak_motivation_skill", before}})};
        reach_shop(play);
        play.tap("main.use_panel.ok_btn");
        EXPECT_EQ(play.game().bak_motivation_skill, after);
    }
}

}  // namespace
}  // namespace tefo
