/*
 * Plays the meeting as a frame script: an introduction, the roulette, the visits and the way out.
 * In coin mode the script jumps from the introduction to "over", where the visits open. Otherwise
 * START begins a countdown and a chain of card changes, and STOP or the end of the countdown stops
 * both in meeting_end(). From then on the side that a card shows is its state: a blank card takes
 * no click, a face can be visited, and a visited one can be opened again. NEXT is offered when the
 * visits made allow it, and leads to a talk or straight to the training.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/rules/meeting.h"
#include "scenes/meeting/chapter.h"
#include "scenes/meeting/meeting_talks.h"
#include "scenes/meeting/partner_card.h"
#include "scenes/meeting/partner_panel.h"
#include "ui/comment_panel.h"
#include "ui/help.h"
#include "ui/money_meter.h"
#include "ui/motivation_meter.h"
#include "ui/scene.h"

namespace tefo {
namespace {

using Side = PartnerCard::Side;

constexpr int kSeconds = 10;
constexpr Point kStartAndStop{1756, 730};
constexpr auto kComment = CommentPanel::Variant::late_and_silent;

std::vector<HelpBoard::Step> explanation(bool coin_mode) {
    const HelpBoard::Step visit{"planning/survey-steps#listen",
                                _("Press a partner's card to visit, and read all three pages.")};
    if (coin_mode) return {{"ui/kit#coin", _("Each new partner costs 2 tefo. Meet at least three if you can.")}, visit};
    return {{"meeting/trades#watch", _("Press START, then STOP within ten seconds.")},
            {"meeting/trades#three", _("The three cards left face up are the partners you meet.")},
            visit};
}

/// Seven partners on cards. A roulette picks three to visit, or in coin mode the player pays for any of them.
class BusinessMeeting final : public Scene {
    // Must stay above cards, as place_cards() reads it while the members are being initialised.
    const bool coin_mode = is_coin_mode(game());
    const bool first_season = game().shuukai == 1;
    std::vector<PartnerCard*> cards = place_cards();
    // Kept out of cards, so the roulette, the previews and the visits pass it by.
    PartnerCard& card8 = place<PartnerCard>("card8", {}, PartnerCard::kOwn, false);
    Node& watch = place<Picture>("watch", {1756, 470}, "meeting/trades#watch");
    Text& timers = watch.place<Text>("timers", {-70, 10}, Size{140, 90}, Words{}, TextStyle{.size = 68});
    Picture& hari = watch.place<Picture>("hari", {}, "meeting/trades#hand");
    Figure& man0 = place<Figure>("man0", {150, 1040}, "host").in_the_wings();
    StateButton& start_btn = place<StateButton>("start_btn", kStartAndStop, ButtonLook{_("START")});
    StateButton& stop_btn =
        place<StateButton>("stop_btn", kStartAndStop, ButtonLook{.caption = _("STOP"), .tone = Tone::no});
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    CommentPanel& com1 = place<CommentPanel>("com1", {}, kComment, _("You can visit once the cards are drawn."));
    CommentPanel& com2 = place<CommentPanel>("com2", {}, kComment, _("Press NEXT when you have finished your visits."));
    MoneyMeter& motiv_k = place<MoneyMeter>("motiv_k", MotivationMeter::kCorner);
    Node& cover_stake = place_sign("cover_stake", 290, palette::kDeepLake, _("Each new partner costs 2 tefo."));
    Node& attention = place_sign("attention", 580, palette::kDeepTomato, _("You do not have enough money."));
    HelpBoard& help_board = place<HelpBoard>("help_board");
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
    // The script shows this panel only outside coin mode, hence explanation(false). The help board
    // gets the page for the mode in play.
    Explanation& ex_panel = place<Explanation>("ex_panel", {}, _("The business meeting"), explanation(false));
    StateButton& panel_out_btn = place<StateButton>("panel_out_btn", Explanation::kButton, button::ok());
    Roulette roulette{data().balance.meeting1, data().balance.meeting2};
    /// The set that the cards show, once the roulette has changed them.
    std::optional<PartnerSet> drawn;
    int meeting_cu = kSeconds;
    TimerId meeting_timer = TimerId::none;
    TimerId meeting_chg_timer = TimerId::none;
    int meet_click_cu = 0;

public:
    explicit BusinessMeeting(const Place& where) : Scene{where, "meeting-hall"} {
        place_meter().visible = !coin_mode;
        motiv_k.visible = coin_mode;
        watch.visible = !coin_mode;
        stop_btn.beckons = true;
        game().business_meeting = {};
        help_board.add_page(_("The business meeting"), explanation(coin_mode));
        script_introduction();
        script_roulette();

        at(73, "over").aplay(3).send(help_btn, "on").run([this] { set_business_meeting(); });
        at(75).run([this] { open_visits(); });
        at(85).aplay(30);
        at(88).aplay(10);
        at(91).astop();
        at(101, "next_v").aplay(3).send(help_btn, "off").run([this] { enabled = false; });
        at(109).run([this] {
            // Later seasons skip the talk at p1_9_4 unless einou_kenshuu is 1.
            if (first_season || game().einou_kenshuu == 1) return cut_to(SceneLabel::p1_9_4);
            go_on_to_training(*this);
        });
    }

private:
    void script_introduction() {
        at(1, "in").aplay(10).hide(ex_panel);
        at(4).aplay(30).run([this] {
            for (int number = 1; number <= kPartnerCount; ++number) {
                after(50_ms * number, [this, number] {
                    card(number).show(Side::face);
                    card(number).flip();
                });
            }
            card8.flip();
        });
        at(5).aplay(3).music("p8").jump_if([this] { return coin_mode; }, "intro_end");
        // Cards 1 to 7 show their trade in turn at frames 5, 8 and so on up to 23, each turning
        // the one before back to its face. Frame 26 turns back the last.
        for (int number = 1; number <= kPartnerCount && !coin_mode; ++number) {
            at(3 * number + 2).run([this, number] { show_business(number); });
        }
        at(26).run([this] { show_all(Side::face); });
        at(29, "intro_end").aplay(3);
        at(30).set(cover_stake, {.visible = coin_mode}).pose(man0, "in2");
        at(32).aplay(30).pose(man0, "pose5").run([this] { show_seconds(); });
        if (coin_mode) {
            at(32).remark(man0, _("Welcome back! This season you choose whom to meet."), "o_com");
            at(36).remark(man0, _("Each new partner costs 2 tefo, for the hire of the hall."), "o_com");
            at(40).remark(man0, _("Think what your farm needs, and meet at least three."), "o_com");
        } else {
            at(32).remark(man0, _("Welcome to the business meeting! Seven partners have come today."), "o_com");
            at(37).say(man0, _("There is time to meet three of them. Let us draw the cards!"), "ex1");
        }
        at(44).aplay(10).hush().pose(man0, "out");
        // Coin mode has no draw, so it passes by the panel, START and the roulette.
        at(46).jump_if([this] { return coin_mode; }, "over");
        at(47).aplay(3).sound("p40").show(ex_panel);
        at(49).offer(panel_out_btn, "p16", "ex_out");
        at(51).astop();
    }

    void script_roulette() {
        at(53, "ex_out")
            .aplay(3)
            .hide(ex_panel)
            .send(panel_out_btn, "off")
            .send(help_btn, "on")
            .offer(start_btn, "p4", "game");
        // A click only previews a partner here. offer_stop() replaces these handlers at frame 70.
        at(58).run([this] { on_card_click([this](int number) { sel_meet(number); }); });
        at(62).astop();
        at(64, "game").aplay(3).music("p3").run([this] { meeting_start(); });
        // START and STOP share one place on the stage, so START goes before STOP is offered.
        at(70).send(start_btn, "off").run([this] { offer_stop(); });
        at(71).astop();
    }

    std::vector<PartnerCard*> place_cards() {
        std::vector<PartnerCard*> placed;
        for (int number = 1; number <= kPartnerCount; ++number) {
            placed.push_back(&place<PartnerCard>(fmt::format("card{}", number), {}, number, coin_mode));
        }
        return placed;
    }

    Node& place_sign(std::string_view name, double top, Color color, const Words& words) {
        constexpr Size kSign{300, 260};
        Box& sign = place<Box>(name, {1604, top}, kSign, BoxStyle{color, 32, palette::kCream, 6});
        sign.place<Text>("words", {16, 12}, Size{kSign.w - 32, kSign.h - 24}, words,
                         TextStyle{.size = 42, .color = palette::kCream});
        sign.visible = false;
        return sign;
    }

    PartnerCard& card(int number) { return *cards.at(number - 1); }
    void show_seconds() { timers.write(std::to_string(meeting_cu)); }

    void show_all(Side side) {
        for (PartnerCard* card : cards) card->show(side);
    }

    void show_business(int number) {
        show_all(Side::face);
        card(number).show(Side::business);
    }

    // Blanks all cards before it turns up the set, or cards of the last set would stay up. drawn
    // keeps the set so that sel_meet() can restore it around a preview.
    void set_card(const PartnerSet& set) {
        drawn = set;
        show_all(Side::blank);
        for (const int number : set) card(number).show(Side::face);
    }

    void on_card_click(const std::function<void(int)>& clicked) {
        for (int number = 1; number <= kPartnerCount; ++number)
            card(number).on_click = [clicked, number] { clicked(number); };
    }

    /// Turns one card to its trade, also one that the roulette has turned down, and the others back as they were.
    void sel_meet(int number) {
        sound("p15");
        if (drawn) {
            set_card(*drawn);
        } else {
            show_all(Side::face);
        }
        card(number).show(Side::business);
        com1.go_to("on");
    }

    // kSeconds sets both the count and the hand's single turn, so the hand comes round as
    // meeting_cu falls from 10 to 0 at the tenth tick.
    void meeting_start() {
        show_all(Side::face);
        hari.tween({.rotation = 360}, 1000_ms * kSeconds, {.ease = Easing::linear});
        meeting_timer = every(1000_ms, [this] {
            --meeting_cu;
            show_seconds();
            if (meeting_cu == 0) meeting_end();
        });
        meeting_chg_start();
    }

    // Each change arms the next one with a newly asked interval, so a single change is pending at
    // a time and meeting_chg_timer names it. Cancelling that id ends the chain.
    void meeting_chg_start() {
        meeting_chg_timer = after(milliseconds(roulette.interval_ms()), [this] {
            set_card(roulette.change());
            meeting_chg_start();
        });
    }

    /// Letting the time run out costs a management point in the first season.
    void offer_stop() {
        const double at_stake = first_season ? 1 : 0;
        // The point is taken at once and given back by stop: a value of 2 becomes 1, and STOP
        // makes it 2 again. When meeting_cu reaches 0, meeting_end() runs without stop and the
        // point stays lost.
        game().management1[kMeetingScene] -= at_stake;
        const Action stop = [this, at_stake] {
            sound("p4");
            game().management1[kMeetingScene] += at_stake;
            meeting_end();
        };
        stop_btn.offer(stop);
        watch.on_click = stop;
        for (PartnerCard* card : cards) card->on_click = stop;
    }

    // Reached from stop or from the countdown. Both timers go first, so that no later change
    // overwrites the result and the count does not end the meeting again. Clearing the clicks
    // keeps the watch and the cards from giving the point back afterwards.
    void meeting_end() {
        cancel(meeting_timer);
        cancel(meeting_chg_timer);
        hari.stop_tweens();
        watch.on_click = {};
        for (PartnerCard* card : cards) card->on_click = {};
        stop_btn.go_to("over");
        set_card(roulette.result());
        go_to("over");
    }

    void set_business_meeting() {
        card8.show(Side::face);
        card8.flip();
        // Coin mode has drawn nobody. Otherwise the drawn partners are noted now, before any
        // visit: partner 3 fills entry 2. In the first season the cultivation value starts at 0
        // here, and select_meet() raises it to 1.
        if (coin_mode) return;
        music("taiki");
        for (const int number : roulette.result()) game().business_meeting.at(number - 1) = 1;
        if (first_season) game().cultivation1[kMeetingScene] = 0;
    }

    // Gives every card the visit click, then takes it from the blank ones, which the roulette did
    // not draw. In coin mode all cards are face up, so each can be visited but none beckons.
    void open_visits() {
        stop_btn.go_to("off");
        on_card_click([this](int number) { select_meet(number); });
        for (PartnerCard* card : cards) {
            if (card->side() == Side::blank) card->on_click = {};
            card->beckon(card->side() == Side::face && !coin_mode);
        }
        offer_next_if_due();
    }

    // Handles first visits and returns. In coin mode a first visit must be paid for, and if the
    // money falls short it ends before anything is counted, leaving the card face up for another
    // try. A return costs nothing and is not counted, so meet_click_cu is the number of different
    // partners visited.
    void select_meet(int number) {
        sound("p44");
        const bool first_visit = card(number).side() != Side::visited;
        if (!first_visit) attention.visible = false;
        if (first_visit && coin_mode && !pay(number)) return;
        if (first_visit) ++meet_click_cu;
        if (first_season) game().forum_click = 1;
        if (first_season && meet_click_cu >= kVisitsNeeded) game().cultivation1[kMeetingScene] = 1;
        card(number).show(Side::visited);
        card(number).beckon(false);
        place<PartnerPanel>("panel", {}, number);
        offer_next_if_due();
    }

    bool pay(int number) {
        // Read before the payment, so that the meter opens with the old sum. It changes to the new
        // one after a second and closes after two.
        motiv_k.coin = game().money;
        if (!pay_for_visit(game(), number)) {
            attention.visible = true;
            return false;
        }
        motiv_k.go_to("on");
        after(1000_ms, [this] { motiv_k.write_amount(game().money); });
        after(2000_ms, [this] { motiv_k.go_to("off"); });
        return true;
    }

    // Runs when the visits open and after each visit, but offers NEXT once. With a set such as {2,
    // 2, 5} only two cards are face up, so after two visits nobody is left and NEXT comes even if
    // may_leave_meeting() still refuses.
    void offer_next_if_due() {
        // A set of an edited data file may name one partner twice.
        const bool nobody_left = std::ranges::count(cards, Side::face, &PartnerCard::side) == 0;
        if (next_btn.label() != "off" || !(nobody_left || may_leave_meeting(game(), meet_click_cu))) return;
        // The preview's hint no longer holds, and must not show again when this one is closed.
        if (com1.label() == "on") com1.go_to("off");
        com2.go_to("on");
        offer(next_btn, "p42", "next_v");
    }
};

}  // namespace

void add_business_meeting(SceneTable& table) {
    table.add<BusinessMeeting>(SceneLabel::p1_9_1);
}

}  // namespace tefo
