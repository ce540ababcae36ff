/*
 * Sells two crops on one scripted timeline, whose frames from "in" are played for each crop.
 * put_sales() picks the buyers, they greet and bid, put_ans() makes the offers, and a pick
 * followed by OK reaches click_ans(), which sells. A crop sold without offers branches to
 * "how_com" instead. After the first crop "in2" wipes to the second; once offers have sold the
 * second, "next_v1" judges the takings and ends the season. deal, offers and taken carry the state
 * from frame to frame.
 */
#include "core/rules/sales_lines.h"
#include "core/timeline/transition.h"
#include "scenes/ending/buyer.h"
#include "scenes/ending/chapter.h"
#include "scenes/ending/crop_tag.h"
#include "scenes/ending/line_box.h"
#include "scenes/ending/offer_panel.h"
#include "scenes/ending/price_hint.h"
#include "ui/money_meter.h"
#include "ui/scene.h"

namespace tefo {
namespace {

using enum Side;

/// Far enough in from the right that the right buyer's Choose keeps clear of OK.
constexpr double kRightX = 1380;
constexpr double kLeftX = 270;
constexpr double kMiddleX = (kRightX + kLeftX) / 2;
constexpr double kFamilyScale = 0.82;
/// A step behind the basket, so that its tag hides nobody's feet.
constexpr double kFamilyGround = 880;

constexpr Side other(Side side) {
    return side == right ? left : right;
}

/// What the partner says as the right buyer arrives.
Words first_sight(const GameState& game, const Deal& deal) {
    // The order of the tests decides: the route and the sale without offers come before the
    // buyer's letter, so 'A' and 'G' count on kCourseRoute alone.
    if (game.route_type == kProjectRoute) return _("A stranger. I wish we knew what this sells for in town.");
    if (is_sold_without_offers(game, deal.vege_ptr)) return _("That's the man from the seed company, right on time.");
    if (game.route_type != kCourseRoute) return _("She only comes when she happens to pass. We can't be choosy.");
    if (deal.buyers.man_r == 'A') return _("He buys for the restaurants. They pay for quality.");
    if (deal.buyers.man_r == 'G') return _("That one only stops for the best fields. A good sign!");
    return _("I know that face from the market. Let's show our best basket.");
}

/// Two middle men bid for each crop in turn, one by the kilo and one for the lot, and the player picks. Then the
/// season's takings are judged, and the season ends.
class Sales final : public Scene {
    /// All that stands on one side of the gate.
    struct Bidder {
        Buyer& rig;
        OfferPanel& ans_panel;
        PushButton& man_btn;
    };

    Figure& man2 = place<Figure>("man2", {kMiddleX - 230, kFamilyGround}, cast::kPartner, Facing::right, kFamilyScale);
    Figure& man = place<Figure>("man", {kMiddleX + 230, kFamilyGround}, cast::kFarmer, Facing::right, kFamilyScale);
    // Speaks the partner's lines, with the farmer given as the fallback. It reads man2 and man, so
    // it must be declared after both.
    Figure& companion = man2.or_else(man);
    CropTag& tag = place<CropTag>("", {kMiddleX, 904});
    // Has to be declared before the two bidders, because members are initialised in this order and
    // place_bidder() puts the buyers into it.
    Node& buyer = place("buyer");
    Bidder on_right = place_bidder("1", kRightX, Facing::left);
    Bidder on_left = place_bidder("2", kLeftX, Facing::right);
    PriceHint& next_ex = place<PriceHint>("next_ex", {260, 16});
    StateButton& ok_btn = place<StateButton>("ok_btn", button::kNextCorner + Point{10, 0}, button::ok());

    // Its vege_ptr is the crop on sale, 0 and then 1, and picks the entry in each of the game's
    // crop lists.
    Deal deal;
    /// As on arrival, whatever recomputes the skills meanwhile.
    double management_skill = 0;
    Offers offers;
    // Set by click_ans(); the frames after "next_v0" read it to know who speaks and who leaves
    // last.
    Side taken = right;

public:
    explicit Sales(const Place& where) : Scene{where, "farm-gate"} {
        place_meter();
        place<MoneyMeter>("motiv", MoneyMeter::kCorner);
        core().calc_tefo_skill(false);
        management_skill = core().skills.management_skill;
        show_crop();

        script_greetings();
        script_offers();
        script_company_sale();
        script_ending();
    }

private:
    // These frames are scripted once but played for either crop, so whatever depends on the deal
    // is asked inside run(), when the frame plays. Asked while scripting, first_crop() would be
    // true for good.
    void script_greetings() {
        at(1).aplay(10);
        // put_sales() goes first, as the rigs sent in on frames 6 and 22, and the lines spoken
        // after it, need the chosen buyers.
        at(2, "in").aplay(10).pose(man, "pose4", "f1").pose(man2, "taiki", "f2").run([this] { put_sales(); });
        at(6).send(on_right.rig, "in");
        at(7).music("p13");
        at(8).aplay(30).pose(man, "pose5", "f2").run([this] {
            say(man,
                first_crop() ? _("Here comes a buyer. Welcome to our farm!") : _("Now for our second crop. Welcome!"));
        });
        at(10).aplay(10).pose(man, "pose4");
        at(11).aplay(30).pose(man2, "pose5", "f2").run([this] { say(companion, first_sight(game(), deal)); });
        at(15).aplay(10).pose(man2, "pose7");
        at(16).aplay(30).run([this] { say_sales(LineSlot::right_greets, right, "on2"); });
        at(21).aplay(10).send(on_right.rig, "off");
        at(22).send(on_left.rig, "in").run([this] { turn_to(left); });
        at(24).aplay(30).say(man, "pose5", "f2", _("Another buyer! Come in, come in."));
        at(27).aplay(10).pose(man, "taiki");
        at(28).aplay(30).run([this] { say_sales(LineSlot::left_greets, left, "on4"); });
        at(33).aplay(10).send(on_left.rig, "off");
        at(34).aplay(30).pose(man, "pose6", "f6").face(man2, "f8").run([this] {
            say(man, without_offers() ? _("Thank you, but these onions are promised to the company.")
                                      : _("Have a good look, both of you. What is it worth?"));
        });
        both_faces(38, "f2").aplay(10).pose(man, "pose7");
        both_rigs(39, "off").aplay(10);
        // The right buyer opens the bidding for the first crop and the left one for the second;
        // frame 48 gives the turn to the other.
        both_faces(40, "f2").aplay(30).run([this] { bid(first_crop() ? right : left); });
        at(46).jump_if([this] { return without_offers(); }, "how_com");
    }

    void script_offers() {
        both_rigs(47, "off").aplay(10);
        both_faces(48, "f2").aplay(30).run([this] { bid(first_crop() ? left : right); });
        both_rigs(55, "off").aplay(3);
        both_faces(55, "f6");
        both_faces(57, "f8");
        both_faces(59, "f2");
        both_faces(62, "f2").aplay(30).say(man, "pose6", "f2", _("Words are free. Show us your prices!"));
        at(66).aplay(10).pose(man, "pose7");
        both_rigs(67, "on").aplay(10).sound("p45");
        both_faces(67, "f2");
        // The offers and the sum have to be ready before frame 71 shows the buttons and frame 72
        // uncovers the hint.
        at(68).run([this] { put_ans(); });
        at(71).run([this] { offer_choice(); });
        at(72).run([this] { reveal_sum(); });
        both_faces(81, "f6");
        at(82).astop();
        script_pick(84, "ans1", right);
        script_pick(91, "ans2", left);

        at(98, "next_v0").aplay(10);
        at(101).aplay(30).pose(man, "pose5", "f2").pose(man2, "taiki").run([this] { remark_on_price(); });
        at(105).aplay(10).pose(man, "taiki");
        at(106).aplay(30).run([this] { say_sales(LineSlot::after_sale, taken, "on3"); });
        at(110).aplay(10).run([this] { on(taken).rig.go_to("off"); });
        at(113).run([this] { dismiss(taken); });
        at(114).run([this] { go_to(first_crop() ? "in2" : "next_v1"); });
    }

    // A pick sells nothing yet: it marks the side and offers OK. The other button stays in place,
    // so a change of mind plays the other label, which sends OK off, swaps the parts of the two
    // rigs and ties OK to the new side.
    void script_pick(int frame, std::string_view label, Side side) {
        at(frame, label).aplay(10).send(ok_btn, "off").send(on(side).rig, "on2").send(on(other(side)).rig, "off");
        both_faces(frame, "f2").run([this, side] { show_pick(side); });
        at(frame + 1).offer(ok_btn, [this, side] { click_ans(side); });
        both_faces(frame + 2, "f8");
        both_faces(frame + 4, "f2");
        at(frame + 5).astop();
    }

    void script_company_sale() {
        both_faces(117, "f2");
        at(117, "how_com").aplay(30).say(man, "pose6", "f2", _("And how much will you give us for them?"));
        at(121).aplay(10).pose(man, "pose7");
        at(122).aplay(30).run([this] { say_sales(LineSlot::company_pays, right, "on3"); });
        at(125).aplay(10).send(on_right.rig, "off");
        at(126).aplay(30).face(man2, "f11").say(man, "pose8", "f12", _("Is that all? For a whole season's work?"));
        at(130).aplay(10);
        at(131).aplay(30).run([this] { say_sales(LineSlot::company_insists, right, "on3"); });
        both_rigs(137, "off").aplay(10);
        at(138).send(on_right.rig, "out");
        at(139).aplay(30).run([this] { say_sales(LineSlot::rival_regrets, left, "on3"); });
        at(145).aplay(10).send(on_left.rig, "out");
        at(146).pose(man, "taiki");
        at(148).aplay(30).pose(man2, "pose6", "f2").face(man, "f1");
        at(148).say(companion, _("With only one buyer, we had no say. Let's remember that."));
        at(152).aplay(10);
        at(153).jump("in2");
    }

    void script_ending() {
        at(155, "in2").aplay(3);
        at(157).aplay(10);
        at(158).run([this] { off().main.wipe().show_second_crop(*this); });
        at(159).astop();
        at(161, "in2next").aplay(3);
        // vege_ptr has to change before "in" plays again, since put_sales() reads it for the
        // buyers, the harvest and the tag.
        at(162).run([this] { deal.vege_ptr = 1; }).jump("in");

        at(165, "next_v1").aplay(10);
        at(166).aplay(30).run([this] { check_total_price(); });
        both_faces(170, "f2").aplay(10).pose(man2, "pose4");
        at(171).music("taiki");
        at(172).aplay(2).run_meter();
        at(180, "next_v1_j").aplay(10);
        at(184).run([this] {
            end_season(game());
            cut_to(SceneLabel::p1_8_1);
        });
    }

    // The button stands at 992 and its hit area starts 610 higher, so it takes presses from 382
    // down to 1056, and 220 to either side.
    Bidder place_bidder(const std::string& number, double at_x, Facing looking) {
        const Bidder bidder{
            buyer.place<Buyer>("buyer" + number, {at_x, 1000}, looking),
            place<OfferPanel>("ans_panel" + number, {at_x, 790}),
            place<PushButton>("man" + number + "_btn", {at_x, 992}, ButtonLook{_("Choose"), {300, 116}, Tone::yes})};
        // The buyer and the offer can be pressed as well.
        bidder.man_btn.hit_area = Rect{-220, -610, 440, 674};
        bidder.man_btn.visible = false;
        return bidder;
    }

    Script both_faces(int frame, std::string_view face) { return at(frame).face(man, face).face(man2, face); }
    Script both_rigs(int frame, std::string_view label) {
        return at(frame).send(on_right.rig, label).send(on_left.rig, label);
    }

    const Bidder& on(Side side) const { return side == right ? on_right : on_left; }
    bool first_crop() const { return deal.vege_ptr == 0; }
    bool without_offers() const { return is_sold_without_offers(game(), deal.vege_ptr); }
    int harvest() const { return whole(game().crop_vegetable.at(deal.vege_ptr)); }

    void turn_to(Side side) { man.facing = man2.facing = side == right ? Facing::right : Facing::left; }

    void show_crop() {
        tag.show(game().use_vegetable.at(deal.vege_ptr), harvest(), game().quality_vegetable.at(deal.vege_ptr));
    }

    void put_sales() {
        // man_r still holds the last crop's right buyer while the arguments are read, so the
        // choice for the second crop is given the first one's; the assignment replaces it
        // afterwards.
        deal.buyers =
            choose_buyers(game(), data(), deal.vege_ptr, management_skill, deal.buyers.man_r, random().uniform());
        for (const Side side : {right, left}) {
            on(side).rig.send_for(deal.buyers.on(side));
            // Two entries for each crop, right before left: the left buyer of crop 1 goes to 2 * 1
            // + 1 = 3.
            game().meet_buyer.at(2 * deal.vege_ptr + (side == right ? 0 : 1)) = deal.buyers.on(side);
        }
        show_crop();
        turn_to(right);
    }

    void bid(Side side) { say_sales(side == right ? LineSlot::right_bids : LineSlot::left_bids, side, "on3"); }

    // The buyers' lines all go through here, which keeps the family's turn, the rig's move, the
    // talking and the box together. The box stays until a click removes it.
    void say_sales(LineSlot slot, Side side, std::string_view manner) {
        const std::string line = buyer_line(game(), data(), deal, slot);
        turn_to(side);
        on(side).rig.go_to(manner);
        on(side).rig.figure().talk_for(line);
        LineBox& line1 = place<LineBox>("line1", {}, line, side, core().language_mode);
        wait_for_click(line1, [&line1] { line1.remove(); });
    }

    void put_ans() {
        using enum OfferPanel::Form;
        offers = make_offers(game(), data(), deal.vege_ptr, management_skill, deal.buyers.man_l);
        // An even chance puts the price by the kilo on either side; the other side then shows a
        // total, so the two offers never come in the same form.
        const bool right_by_the_kilo = random().uniform() < 0.5;
        on_right.ans_panel.show(offers.right, right_by_the_kilo ? unit_price : total);
        on_left.ans_panel.show(offers.left, right_by_the_kilo ? total : unit_price);
        // The hint works from whichever offer shows its price by the kilo, or its sum would not
        // match the board.
        next_ex.write(harvest(), (right_by_the_kilo ? offers.right : offers.left).price);
    }

    void offer_choice() {
        for (const Side side : {right, left}) {
            PushButton& man_btn = on(side).man_btn;
            man_btn.visible = true;
            man_btn.hold_down(false);
            man_btn.beckon();
            man_btn.on_click = cue_to("p4", side == right ? "ans1" : "ans2");
        }
    }

    void show_pick(Side picked) {
        turn_to(picked);
        // A quick player picks before the hint has come.
        if (!next_ex.visible) reveal_sum();
        // Both sides are set on every pick, so switching buyers also clears the mark and the held
        // button of the earlier one.
        for (const Side side : {right, left}) {
            on(side).ans_panel.mark(side == picked);
            on(side).man_btn.hold_down(side == picked);
            on(side).man_btn.beckon(false);
        }
    }

    /// The sum starts from the weight, which the tag then leaves to it.
    void reveal_sum() {
        next_ex.reveal();
        tag.show_weight(false);
    }

    // The buyer who was turned down leaves at once, while the chosen one stays for the line on
    // frame 106 and goes on frame 113. taken must be set before "next_v0" plays, because those
    // frames read it.
    void click_ans(Side side) {
        sell_crop(game(), deal.vege_ptr, side, offers);
        taken = side;
        deal.click_man = deal.buyers.on(side);
        sound("p1");
        ok_btn.go_to("off");
        on_right.man_btn.visible = on_left.man_btn.visible = false;
        // visible goes false along with alpha, because show_pick() looks at it to tell whether the
        // next crop's hint has come.
        next_ex.set({.alpha = 0, .visible = false});
        tag.show_weight(true);
        dismiss(other(side));
        go_to("next_v0");
    }

    void dismiss(Side side) {
        on(side).rig.go_to("out");
        on(side).ans_panel.visible = false;
    }

    void remark_on_price() {
        // On kProjectRoute the first crop gets the disappointed remark whatever its price level.
        const bool project_crop = game().route_type == kProjectRoute && first_crop();
        const bool pleased = !project_crop && sale_price_level(game(), data(), deal.vege_ptr) == 'H';
        say(man, pleased ? _("It's a deal! That is better than the usual price.")
                         : _("It's a deal, then. I had hoped for a little more."));
    }

    void check_total_price() {
        const TakingsVerdict verdict = judge_takings(game(), data());
        // Each call subtracts again, so this may run just once a season; frame 114 leads here when
        // the second crop is sold.
        game().root_check()[kSalesScene] -= verdict.penalty;
        // The farmer stands at 1055 and the partner at 595, so these facings turn them towards
        // each other.
        man.facing = Facing::left;
        man2.facing = Facing::right;
        man.face(verdict.good ? "f8" : "f12");
        man2.face(verdict.good ? "f2" : "f12");
        man2.pose(verdict.good ? "pose5" : "pose8");
        say(companion, verdict.good ? _("Both crops sold, and sold well! Let's go and do the accounts.")
                                    : _("All sold, but it could have been more. Let's see the accounts."));
    }
};

}  // namespace

void add_sales(SceneTable& table) {
    table.add<Sales>(SceneLabel::p1_19_1);
}

}  // namespace tefo
