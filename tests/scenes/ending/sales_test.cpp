/*
 * Sells two crops to a left and a right buyer and checks the prices, the points and the figures on
 * screen. Most tests start at p1_19_1 from harvest(), wait for main.man1_btn, pick a buyer,
 * confirm with OK and then compare the game or the panels. The first crop has index 0 and the
 * second index 1, and the second sale begins after the first is confirmed, so the taps have to
 * keep that order. The last test plays no scene: it asks the rules for the buyers' lines over a
 * grid of games and lays out what it gets.
 */
#include <fmt/format.h>

#include <set>

#include "core/rules/sales_lines.h"
#include "scenes/ending/line_box.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Fine potatoes from bought seed, for which the left buyer always bids more, and middling kale, for which he bids
/// less.
SaveValues harvest(const std::string& route = "1") {
    // Crop 2 is the potato, 8 the onion and 9 the kale, so route 3 sells onions in place of the
    // potatoes. Several tests compute with the numbers below: 150 at 1.5 for the first crop and
    // 200 at 0.5 for the second.
    return {{"route_type", route},
            {"use_vegetable", route == "3" ? "8,9,5,8" : "2,9,5,8"},
            {"slot_atari", "1"},
            {"einou_kenshuu", "1"},
            {"seed_shop", "1,0,1,0,0,0"},
            {"quality_vegetable", "5,3"},
            {"crop_vegetable", "150,200"},
            {"price_vegetable", "1.5,0.5"},
            {"management1", "0,4,4,0,0,0,0,0,0,0,0,0"},
            {"root_check1", "2,3,3,0,0,0,0,0,0,0,0,0"}};
}

// A tap on a buyer is merely a pick; the price changes hands with OK, so a sale takes both taps.
void sell_to(Playtest& play, std::string_view button) {
    play.tap(button);
    play.tap("main.ok_btn");
}

TEST(Sales, EveryRouteSellsBothCropsAndEndsTheSeason) {
    // The two letters are meet_buyer[1] and meet_buyer[3] joined in that order, so "DF" stands for
    // "D" in the first and "F" in the second.
    const std::map<std::string, std::string> left_buyers{{"1", "DF"}, {"2", "FF"}, {"3", "DF"}, {"4", "FF"}};
    for (const char* language : kLanguageWords) {
        for (const auto& [route, letters] : left_buyers) {
            Playtest play{SceneLabel::p1_19_1, harvest(route), {.language = language}};
            // Read before the scene runs, because poor picks lower this value; the last check
            // compares it with what is left after the season.
            const double full_points = play.game().management1[kSalesScene];
            play_scene(play, {});
            EXPECT_EQ(play.scene(), SceneLabel::p1_8_1);
            EXPECT_EQ(play.game().shuukai, 2);
            EXPECT_EQ(play.game().einou_kenshuu, 0);
            EXPECT_EQ(play.game().meet_buyer[1] + play.game().meet_buyer[3], letters);
            EXPECT_EQ(play.game().management1[kSalesScene], full_points);
        }
    }
}

TEST(Sales, OnlyTheConfirmedPickCountsAndEachWorseOneCostsAPoint) {
    Playtest play{SceneLabel::p1_19_1, harvest()};
    // A copy, not a reference: the points at the end are compared with those on arrival, and
    // play.game() has changed by then.
    const GameState arrival = play.game();
    play.await("main.man1_btn");
    play.watch(5500_ms);
    EXPECT_EQ(play.text("main.next_ex.syukaku_1_num"), "150");
    // One of the two panels shows the price and the other is empty, so joining the texts yields
    // that price without knowing whose it is.
    const std::string unit_price = play.text("main.ans_panel1.p_price") + play.text("main.ans_panel2.p_price");
    EXPECT_EQ(play.text("main.next_ex.syukaku_2_num"), unit_price + " tefo =");

    play.tap("main.man2_btn");
    play.await("main.ok_btn");
    // Changing the pick from man2 to man1 takes OK away at first, so a quick tap can't confirm the
    // earlier pick. Once OK is pressed, the other buyer can no longer be chosen for this crop.
    play.tap("main.man1_btn");
    EXPECT_FALSE(play.offers("main.ok_btn"));
    play.tap("main.ok_btn");
    EXPECT_FALSE(play.offers("main.man2_btn"));
    sell_to(play, "main.man2_btn");
    play.play_out_scene();

    // Both crops go to the lower bidder. The potatoes go to man1, the right buyer, at 1.5,
    // although the left one would pay more; the kale goes to man2, the left buyer, below 0.5. That
    // makes two worse picks and two points off.
    EXPECT_EQ(play.game().price_vegetable[0], 1.5);
    EXPECT_LT(play.game().price_vegetable[1], 0.5);
    EXPECT_EQ(play.game().management1[kSalesScene], arrival.management1[kSalesScene] - 2);
    // The penalty is worked out from the game after both sales, since the takings depend on the
    // prices agreed there.
    EXPECT_EQ(play.game().root_check1[kSalesScene],
              arrival.root_check1[kSalesScene] - judge_takings(play.game(), play.off().core.data).penalty);
}

TEST(Sales, TheAccountsBookTheTotalThatThePanelOfTheTakenBuyerShows) {
    SaveValues values = harvest();
    // High-quality seed lifts both buyers' offers above the harvest price.
    values["seed_shop"] = "0,1,0,1,0,0";
    values["price_vegetable"] = "1,0.3";
    Playtest play{SceneLabel::p1_19_1, values};
    // std::stoi would stop at a grouping mark such as the one in 12,345, so the sum relies on
    // totals below a thousand. The harvest prices alone give 150 x 1 = 150 and 200 x 0.3 = 60.
    int shown = 0;
    bool took_right = false;
    for (int crop = 0; crop < 2; ++crop) {
        play.await("main.man1_btn");
        play.watch(5500_ms);
        const bool right_shows_total = !play.text("main.ans_panel1.p_t_price").empty();
        // Remembers whether the right buyer's panel carried the total at least once. If the left
        // panel had it for both crops, the comparison at the end would say nothing about the right
        // one, so the assertion after the loop stops the test.
        took_right = took_right || right_shows_total;
        shown += std::stoi(play.text(right_shows_total ? "main.ans_panel1.p_t_price" : "main.ans_panel2.p_t_price"));
        sell_to(play, right_shows_total ? "main.man1_btn" : "main.man2_btn");
    }
    ASSERT_TRUE(took_right) << "this game's draws show the right buyer's total for a crop";
    play.play_to(SceneLabel::p1_8_1);
    play.await("main.income_btn");
    // The line break after the number is part of the match; without it a sum of 210 would also
    // match a slip that reads 2100.
    EXPECT_THAT(play.text("main.sum_slip"), testing::StartsWith(fmt::format("Income\n{}\n", shown)));
}

TEST(Sales, TheSumShowsTheWeightOnceAndOkKeepsClearOfTheChoices) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p1_19_1, harvest(), {.language = language}};
        play.await("main.man1_btn");
        // At 1.5 s the sum is on screen and holds the weight, so the tag must not show 150 as
        // well. After the sale the tag has to show it again.
        play.watch(1500_ms);
        const auto texts = play.texts();
        EXPECT_EQ(std::ranges::count(texts, std::string{"150"}, &ShownText::text), 1) << language;
        play.tap("main.man1_btn");
        const Target ok = play.await("main.ok_btn");
        for (const char* choice : {"main.man1_btn", "main.man2_btn"}) {
            const Target other = play.await(choice);
            // The distance between the centres less half of both widths is the gap between the
            // buttons. Centres 200 apart with widths of 120 and 100 leave 200 - 110 = 90; a
            // negative result means that they overlap.
            const double apart = std::abs(ok.at.x - other.at.x) - (ok.size.w + other.size.w) / 2;
            EXPECT_GE(apart, 0) << language << ": " << choice;
        }
        sell_to(play, "main.man1_btn");
        play.watch(1500_ms);
        EXPECT_EQ(play.text("main.syukaku_1_num"), "150") << language << ": the tag has its weight again";
    }
}

TEST(Sales, OffersAndTheHintWriteNumbersAsTheLanguageDoes) {
    struct Case {
        const char *language, *mark, *foreign_mark, *currency, *harvest;
    };
    for (const Case& c : {Case{"en", ".", ",", " tefo =", "12,345"}, Case{"fr", ",", ".", " tefo =", "12\u202F345"},
                          Case{"jp", ".", ",", "テフォ =", "12,345"}, Case{"sp", ",", ".", " tefo =", "12.345"}}) {
        SaveValues values = harvest();
        values["crop_vegetable"] = "12345,200";
        Playtest play{SceneLabel::p1_19_1, values, {.language = c.language}};
        play.await("main.man1_btn");
        play.watch(5500_ms);
        const std::string unit_price = play.text("main.ans_panel1.p_price") + play.text("main.ans_panel2.p_price");
        const std::string total = play.text("main.ans_panel1.p_t_price") + play.text("main.ans_panel2.p_t_price");
        EXPECT_THAT(unit_price, HasSubstr(c.mark)) << c.language;
        EXPECT_THAT(unit_price, testing::Not(HasSubstr(c.foreign_mark))) << c.language;
        EXPECT_EQ(play.text("main.next_ex.syukaku_2_num"), unit_price + c.currency) << c.language;
        EXPECT_EQ(play.text("main.next_ex.syukaku_1_num"), c.harvest) << c.language;
        // 12345 x 1.5 is about 18,518, so the total has five figures with or without a grouping
        // mark.
        EXPECT_GE(total.size(), 5U) << c.language << ": a total of five figures, which fits its panel";
    }
}

TEST(Sales, TheSeedCompanyNamesItsSumAndMakesNoOffer) {
    Playtest play{SceneLabel::p1_19_1, harvest("3")};
    std::string said;
    play.on_look = [&] { said += play.text("main.line1"); };
    // On route 3 the first crop is sold without offers, so this button first appears for the
    // second crop. By then the company has named 150 x 1.5 = 225, the tag shows the 200 of the
    // second crop, and the first price is still 1.5.
    play.await("main.man1_btn");
    EXPECT_THAT(said, HasSubstr("225 tefo"));
    EXPECT_EQ(play.text("main.syukaku_1_num"), "200");
    EXPECT_EQ(play.game().price_vegetable[0], 1.5);
}

TEST(Sales, SavingAfterASaleCannotDriveThePriceUp) {
    Playtest play{SceneLabel::p1_19_1, harvest()};
    sell_to(play, "main.man2_btn");
    // Makes sure that the sale did raise the price. Otherwise the check after loading would pass
    // without showing that the harvest price came back, and a price kept from the sale would serve
    // as the base for a still higher offer.
    ASSERT_GT(play.game().price_vegetable[0], 1.5);
    play.tap("end_btn");
    ASSERT_TRUE(play.off().continue_game(1));
    EXPECT_THAT(play.game().price_vegetable, ElementsAre(1.5, 0.5));
}

TEST(Sales, OpeningTheMeterDoesNotChangeTheSecondOffer) {
    // Plays a whole game of its own per call. The two runs differ in nothing but the tap on
    // main.motiva between the sales, so a different second price could come from that tap alone.
    const auto second_price = [](bool opens_meter) {
        SaveValues values = harvest();
        values["root_check1"] = "9,9,9,9,9,9,9,0,0,0,0,0";
        Playtest play{SceneLabel::p1_19_1, values};
        sell_to(play, "main.man1_btn");
        if (opens_meter) play.tap("main.motiva");
        sell_to(play, "main.man2_btn");
        return play.game().price_vegetable[1];
    };
    EXPECT_EQ(second_price(true), second_price(false));
}

TEST(Sales, NoGameReachesAnEmptyLine) {
    for (const char* language : kLanguageWords) {
        const Playtest play{{.language = language}};
        const GameData& data = play.off().core.data;
        // A set, because many games yield the same wording; each distinct line is then laid out
        // once per language.
        std::set<std::string> lines;
        // Asks for the lines that belong to the kind of sale at hand: a sale without offers has
        // the company's two lines and the rival's regret in place of the left bid and the line
        // after the sale.
        const auto hear = [&](const GameState& game, int k, double draw) {
            using enum LineSlot;
            const Buyers buyers = choose_buyers(game, data, k, 8, 0, draw);
            const auto slots =
                is_sold_without_offers(game, k)
                    ? std::vector{right_greets, left_greets, right_bids, company_pays, company_insists, rival_regrets}
                    : std::vector{right_greets, left_greets, right_bids, left_bids, after_sale};
            for (const LineSlot slot : slots) lines.insert(buyer_line(game, data, {k, buyers, buyers.man_l}, slot));
        };
        GameState game;
        for (game.route_type = 1; game.route_type <= 4; ++game.route_type) {
            for (int crop = 1; crop <= kCropCount; ++crop) {
                for (const int quality : {1, 3, 5}) {
                    for (const double share : {0.5, 0.9, 1.5}) {
                        for (const int event : {1, 2, 4}) {
                            game.use_vegetable.fill(crop);
                            game.quality_vegetable.fill(quality);
                            // The price is a share of the crop's n_price: with an n_price of 2 the
                            // games have 1, 1.8 and 3, which lie well below, just below and above
                            // it.
                            game.price_vegetable.fill(share * data.crop(crop).n_price);
                            game.slot_atari = event;
                            for (const int k : {0, 1}) {
                                // The draws 0 and 0.999 stand for both ends of the range. With
                                // three qualities, three shares, three events, two sales and two
                                // draws, a crop is heard 108 times per route.
                                hear(game, k, 0);
                                hear(game, k, 0.999);
                            }
                        }
                    }
                }
            }
        }
        EXPECT_FALSE(lines.contains("")) << language;
        // One at a time, as each would cover the one before.
        for (const std::string& line : lines) {
            auto& box = play.off().place<LineBox>("", {}, line, Side::left, play.off().core.language_mode);
            EXPECT_TRUE(kStage.contains(box.bounds())) << line;
            // The texts have to be read while the box is still placed; after remove() the
            // reference must not be used again.
            for (const ShownText& shown : play.texts()) EXPECT_TRUE(shown.fits) << shown.text;
            box.remove();
        }
    }
}

}  // namespace
}  // namespace tefo
