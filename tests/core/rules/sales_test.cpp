/*
 * Follows a crop through its sale: who comes to buy, what the two buyers offer, what the chosen
 * offer does to the state, how the takings are graded and which line is spoken. The steps build on
 * one another, since sell_crop takes the Offers from make_offers and choose_line takes a Deal that
 * holds the buyers. The fixture gives the crops plain figures, with n_price 1 and a rating of 6,
 * so limits fall on round values. The last test covers the comment on the harvest and needs no
 * fixture.
 */
#include <gtest/gtest.h>

#include "core/rules/harvest_report.h"
#include "core/rules/sales_lines.h"

namespace tefo {
namespace {

struct SalesRules : testing::Test {
    SalesRules() {
        // Crop numbers start at 1, so entry 0 of the records is left alone.
        for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
            CropRecord& record = data.local.crops[vegeNo];
            record.n_price = 1;
            record.crop = 50;
            record.price = 6;
        }
        grow(kPotato, 5, 1.2);
        game.crop_vegetable = {150, 150};
        game.slot_atari = 1;
    }

    // Fills the arrays from end to end, so a test in which the two crops must differ changes one
    // slot afterwards.
    void grow(int vegeNo, int quality, double price) {
        game.use_vegetable.fill(vegeNo);
        game.quality_vegetable.fill(quality);
        game.price_vegetable.fill(price);
    }

    GameState game;
    GameData data;
};

TEST_F(SalesRules, BuyersComeByRouteCropAndQuality) {
    struct Case {
        int route, vege_ptr, vegeNo, quality;
        // On route 1 a draw of 0.59 brings A, while 0.6 itself does not. Route 3 brings H even at
        // 0.
        double draw;
        // The buyer who stood on the right for the other crop, or 0 for none. In the rows that
        // name G or E here, somebody else comes instead.
        char previous;
        Buyers buyers;
    };
    // Management 8 against a rating of 6 puts the threshold at 0.6.
    for (const Case& c : std::initializer_list<Case>{{1, 0, kTomato, 5, 0.59, 0, {'A', 'F'}},
                                                     {1, 0, kBulbOnion, 4, 0.6, 0, {'G', 'D'}},
                                                     {1, 1, kCarrot, 4, 0.99, 'G', {'B', 'D'}},
                                                     {1, 0, kCabbage, 3, 0.99, 0, {'B', 'E'}},
                                                     {1, 0, kKale, 1, 0.99, 0, {'C', 'F'}},
                                                     {2, 0, kBulbOnion, 5, 0.99, 0, {'E', 'F'}},
                                                     {2, 1, kTomato, 5, 0.99, 'E', {'C', 'F'}},
                                                     {3, 0, kBulbOnion, 1, 0, 0, {'H', 'D'}},
                                                     {4, 0, kPotato, 5, 0.99, 0, {'C', 'F'}}}) {
        game.route_type = c.route;
        grow(c.vegeNo, c.quality, 1);
        EXPECT_EQ(choose_buyers(game, data, c.vege_ptr, 8, c.previous, c.draw), c.buyers) << c.route << ' ' << c.vegeNo;
    }
}

TEST_F(SalesRules, OffersFollowSkillAndSeedAndNeverTie) {
    struct Case {
        int standard_seed, quality_seed;
        double price, management;
        // D bids above the buyer on the right and F below him, which keeps the two offers apart
        // even at low prices such as 0.28 and 0.27.
        char man_l;
        std::string right, left;
    };
    data.local.crops[kPotato].n_price = 0.61;
    for (const Case& c : std::initializer_list<Case>{{1, 0, 1.2, 6, 'D', "1.2", "1.23"},
                                                     {0, 0, 0.7, 5, 'F', "0.6", "0.59"},
                                                     {0, 0, 0.7, 5, 'D', "0.6", "0.61"},
                                                     {0, 1, 0.5, 5, 'F', "0.62", "0.61"},
                                                     {1, 0, 0.29, 15, 'F', "0.28", "0.27"}}) {
        game.seed_shop = {0, 0, c.standard_seed, c.quality_seed, 0, 0};
        // Just slot 1 changes, so crop 0 keeps the 1.2 from the fixture that the totals after the
        // loop are worked out from.
        game.price_vegetable[1] = c.price;
        const Offers offers = make_offers(game, data, 1, c.management, c.man_l);
        // Comparing the text checks the price as the player reads it, where 0.60 appears as 0.6.
        EXPECT_EQ(unit_price_text(offers.right.price), c.right);
        EXPECT_EQ(unit_price_text(offers.left.price), c.left);
    }
    game.seed_shop[0] = 1;
    const Offers offers = make_offers(game, data, 0, 6, 'D');
    // 1.2 x 150 gives 180. The left total is a whole number too: 184, although 1.23 x 150 is
    // 184.5.
    EXPECT_EQ(offers.right.t_price, 180);
    EXPECT_EQ(offers.left.t_price, 184);
}

TEST_F(SalesRules, EachBuyerPaysWhatHeOffersAndTheChoiceIsJudgedAgainstWhatTheRightOnePays) {
    struct Taken {
        double booked;
        // The change in this season's management points: -1 for taking the lower of the two
        // offers, 0 for the higher.
        int points;
    };
    struct Case {
        int vegeNo, standard_seed, quality_seed;
        double price;
        char man_l;
        double management;
        Taken right, left;
    };
    data.local.crops[kCabbage].n_price = 0.61;
    // Season 2 sends the points to management2, which is what the checks read.
    game.shuukai = 2;
    // Where D stands on the left he bids more, so the right offer is the one that costs a point.
    // With F it is the left one.
    for (const Case& c : std::initializer_list<Case>{{kPotato, 1, 0, 1.2, 'D', 6, {1.2, -1}, {1.23, 0}},
                                                     {kCabbage, 0, 0, 0.7, 'F', 5, {0.6, 0}, {0.59, -1}},
                                                     {kCabbage, 0, 1, 0.5, 'F', 5, {0.62, 0}, {0.61, -1}},
                                                     {kCabbage, 0, 0, 0.7, 'D', 5, {0.6, -1}, {0.61, 0}}}) {
        grow(c.vegeNo, 5, c.price);
        game.seed_shop = {0, 0, c.standard_seed, c.quality_seed, 0, 0};
        const Offers offers = make_offers(game, data, 1, c.management, c.man_l);
        for (const auto& [side, taken] : {std::pair{Side::right, c.right}, {Side::left, c.left}}) {
            // A new copy for each side keeps the first sale out of the second.
            GameState sold = game;
            sell_crop(sold, 1, side, offers);
            EXPECT_DOUBLE_EQ(sold.price_vegetable[1], taken.booked) << c.vegeNo << ' ' << c.price;
            EXPECT_EQ(sold.management2[kSalesScene], taken.points) << c.vegeNo << ' ' << c.price;
            EXPECT_EQ(sold.price_vegetable[0], c.price) << "the other crop is left as it was";
        }
    }
    // right_pays is the price that the choice is measured against. Matching it is enough; a point
    // is lost below it.
    sell_crop(game, 1, Side::left, {.left = {.price = 0.5}, .right_pays = 0.5});
    EXPECT_EQ(game.management2[kSalesScene], 0) << "an offer equal to the other costs nothing";
}

TEST_F(SalesRules, TakingsAreHeldAgainstTheNorm) {
    game.price_vegetable = {1, 1};
    // The record gives each crop 50 at price 1, which makes 100 for the two. Takings of 150 and
    // 100 just reach their grades, as 149 and 99.99 drop to the next one down.
    for (const auto& [takings, verdict] : {std::pair{180.0, TakingsVerdict{true, 0}},
                                           {150, {true, 1}},
                                           {149, {false, 2}},
                                           {125, {false, 2}},
                                           {100, {false, 3}},
                                           {99.99, {false, 4}}}) {
        // Splitting the sum unevenly shows that the takings of both crops are added together.
        game.crop_vegetable = {takings - 40, 40};
        EXPECT_EQ(judge_takings(game, data), verdict) << takings;
    }
}

TEST_F(SalesRules, LinesFitTheSpeakerTheCropAndTheMarket) {
    using enum LineSlot;
    struct Case {
        int route, quality, slot_atari;
        double price;
        // Holds the place of the crop, the buyers on the right and left and, once the crop is
        // sold, the letter of the one who took it.
        Deal deal;
        LineSlot slot;
        LineCode code;
    };
    // After a sale the price is held against n_price, here 1: 1.2 gives HD, 0.8 still gives M and
    // 0.79 gives L. Route 2 has a row of its own in which E, having bought at 1.2, answers with O1
    // instead.
    for (const Case& c : std::initializer_list<Case>{{1, 5, 1, 1.2, {0, {'B', 'D'}}, right_greets, {0, 0, "B2"}},
                                                     {4, 5, 1, 1.2, {0, {'C', 'F'}}, right_greets, {0, 0, "CC2"}},
                                                     {2, 5, 1, 1.2, {1, {'C', 'F'}}, left_greets, {5, 1, "O2"}},
                                                     {1, 5, 3, 1.2, {0, {'G', 'D'}}, right_bids, {1, 0, "G1"}},
                                                     {1, 5, 4, 1.0, {0, {'G', 'D'}}, right_bids, {1, 1, "AA3"}},
                                                     {2, 5, 1, 1.2, {0, {'E', 'F'}}, right_bids, {2, 0, "AA2"}},
                                                     {1, 2, 0, 0.9, {1, {'B', 'E'}}, left_bids, {3, 1, "BB1"}},
                                                     {1, 2, 1, 0.9, {1, {'B', 'E'}}, right_bids, {1, 0, "Opp"}},
                                                     {1, 5, 1, 1.2, {0, {'B', 'D'}, 'D'}, after_sale, {4, 0, "HD"}},
                                                     {1, 5, 1, 0.8, {0, {'B', 'D'}, 'D'}, after_sale, {4, 0, "M"}},
                                                     {2, 5, 1, 0.79, {1, {'C', 'F'}, 'C'}, after_sale, {4, 0, "L"}},
                                                     {2, 5, 1, 1.2, {0, {'E', 'F'}, 'E'}, after_sale, {5, 4, "O1"}},
                                                     {3, 5, 1, 1.2, {0, {'H', 'D'}}, rival_regrets, {5, 6, "C"}}}) {
        game.route_type = c.route;
        game.slot_atari = c.slot_atari;
        grow(kPotato, c.quality, c.price);
        // The group differs from row to row, so printing it is enough to tell which one failed.
        EXPECT_EQ(choose_line(game, data, c.deal, c.slot), c.code) << c.code.group;
    }
}

TEST(HarvestComment, AnEventSpeaksBeforeTheQuality) {
    using enum HarvestComment;
    // Events 2, 3 and 4 outrank the quality: event 2 is good news even at quality 1, and event 3
    // is bad news even at 5. Event 1 leaves the comment to the quality, and at quality 3 a draw
    // below 0.5 gives fair and 0.5 gives passable. The 0.0 in the first row makes the draw a
    // double for the rows after it.
    for (const auto& [event, quality, draw, comment, good] : {std::tuple{2, 1, 0.0, good_year, true},
                                                              {3, 5, 0, glut, false},
                                                              {4, 5, 0, damaged, false},
                                                              {1, 5, 0, superb, true},
                                                              {1, 4, 0, fine, true},
                                                              {1, 3, 0.49, fair, true},
                                                              {1, 3, 0.5, passable, true},
                                                              {1, 2, 0, shabby, false}}) {
        EXPECT_EQ(harvest_comment(event, quality, draw), comment);
        EXPECT_EQ(is_good_news(comment), good);
    }
}

}  // namespace
}  // namespace tefo
