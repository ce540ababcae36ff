// The closing accounts after the savings: the verdict on the profit, the household shop, and the way out of the season.

#include <cmath>

#include "scenes/accounts/accounts_screen.h"

namespace tefo {

// Places the household shop and the comment panel, and books frames 345 to 368, from the verdict
// on the profit to the OK button. It has to run before the steps of either season's end play, as
// these and the click handlers reach through `use_panel` and `next_ex`.
void AccountsScreen::script_shop() {
    use_panel = &place<HouseholdShop>("use_panel");
    use_panel->set_layer(layer::kBubble);
    // A change in the panel jumps to "use_on", where the OK button is offered again, and `motiv`
    // follows 300 ms later.
    use_panel->on_change = [this] {
        after(300_ms, [this] { motiv.go_to("on_off"); });
        go_to("use_on");
    };
    next_ex = &place<CommentPanel>("next_ex", {}, CommentPanel::Variant::plain,
                                   _("The family is delighted. This is what the work was for!"),
                                   _("Nothing for the family this time. Spirits sink a little."));

    at(345, "uke2").aplay(10).pose(man2, "taiki", "f2");
    at(347).aplay(3);
    at(349).aplay(10);
    at(351).aplay(30).run([this] { comment_on_profit(); });
    at(354).aplay(10);
    at(355).aplay(30).pose(man2, "pose4", "f1").run([this] {
        tell(man, "pose7", "f2", _("Now, what does the family need? Let's see what we can afford."));
    });
    at(357).aplay(10);
    at(358).face(man, "f2").face(man2, "f2").jump("use");
    at(359, "use").aplay(10).run([this] { use_panel->rise(); }).sound("p45");
    at(360).run([this] { use_panel->open(); });
    at(365, "use_on").aplay(10).offer(use_panel->ok_btn, [this] { use_ok_btn_click(); });
    at(368).astop();
}

void AccountsScreen::script_first_season_end() {
    // The later steps keep this reference, which stands for the placed panel and not for a local
    // object.
    auto& advice = place<AdvicePanel>("advice");
    // Worked out anew at each call, when a step plays and not while the script is booked. The
    // comparison leans on the order of `ProfitTrend`: `rose` and whatever is declared after it
    // count as doing well.
    const auto did_well = [this] { return profit_trend(game()) >= ProfitTrend::rose; };

    at(370, "next_v3").aplay(10);
    // The timeline waits here for NEXT, and `next_btn_click` sets it going again with `aplay`.
    at(371).astop().offer(next_btn, [this] { next_btn_click(); });
    at(373).run([this] { show_savings(); });
    at(376).send(motiv, "off");
    at(379).run([this] { use_panel->sink(); });
    // `did_well` is captured by copy, since the local is gone by the time this step plays.
    at(382).aplay(30).run([this, did_well] {
        man2.pose(did_well() ? "pose5" : "pose8", did_well() ? "f1" : "f11");
        if (did_well())
            return tell(man, "pose5", "f2", _("The same field, and so much more from it. Farming can pay!"));
        tell(man, "pose8", "f12", _("A whole season of work, and we are hardly further on."));
    });
    at(385).aplay(10).pose(man, "taiki");
    at(387).aplay(30).run([this, did_well] {
        after(250_ms, [this, did_well] { man.pose(did_well() ? "pose9" : "pose4", "f1"); });
        if (did_well()) return tell(man2, "pose9", "f2", _("And next season we will do better still!"));
        tell(man2, "pose5", "f2", _("There is another season. Let's think what to do differently."));
    });
    at(390).aplay(10).music("taiki");
    at(391).run([&advice] { advice.rise(); }).sound("p72");
    at(392).run([&advice] { advice.put_advice(); });
    // Closing the advice leads on from this stop, by way of the label "next_v3_return".
    at(394).astop().run([this, &advice] { advice.offer_close([this] { go_to("next_v3_return"); }); });
    at(396, "next_v3_return").aplay(10).run([&advice] { advice.sink(); });
    at(399).leave_for(SceneLabel::p0_5, "", "on3", 6).music("taiki");
    at(406).astop();
}

// Unlike the first season's end, this one shows the savings on the very frame that waits for NEXT,
// and it gives no advice, as the final result comes next.
void AccountsScreen::script_second_season_end() {
    at(409, "next_v4").aplay(10);
    at(410).astop().run([this] { show_savings(); }).offer(next_btn, [this] { next_btn_click(); });
    at(416).send(motiv, "off");
    at(417).run([this] { use_panel->sink(); });
    // The ending music that the transition starts plays on through the final result, the letter and the credits.
    at(421).leave_for(SceneLabel::credit, "", "on6");
    at(425).astop();
}

void AccountsScreen::comment_on_profit() {
    const ProfitTrend trend = profit_trend(game());
    if (trend == ProfitTrend::fell) {
        man2.pose("pose8", "f11");
        // A fall is worded by what is left: a profit of 1 still gets "Less profit than last time",
        // while 0 or a loss gets "No profit at all".
        return tell(man, "pose8", "f12",
                    accounts_.profit() > 0 ? _("Less profit than last time. Where did we go wrong?")
                                           : _("No profit at all. Where did we go wrong?"));
    }
    man2.pose("pose4", "f2");
    if (trend == ProfitTrend::held)
        return tell(man, "pose5", "f2", _("The profit has held up, but it has not grown much."));
    celebrate();
    tell(man, "pose5", "f2",
         trend == ProfitTrend::rose ? _("Far more profit than last time. The work has paid off!")
                                    : _("What a profit! Last time was nothing beside this!"));
}

// Called from the step on frame 351, it books the removal of its sparkles for 354, so the call has
// to come before that frame: the tweens repeat for ever and would not end by themselves.
void AccountsScreen::celebrate() {
    constexpr int kSparkles = 9;
    Node& cong = place("cong");
    for (int i = 0; i < kSparkles; ++i) {
        // The sparkles form an arch, with each odd one 50 lower: the first is at (40, 800), the
        // fifth at about (280, 710) and the last at about (520, 798).
        const Point spot{40 + 60.0 * i, 800 - 90 * std::sin(i * 0.39) + 50 * (i % 2)};
        cong.place<Picture>("", spot, "ui/kit#sparkle")
            .tween({.alpha = 0}, thirtieths(10),
                   {.delay = thirtieths(5) * (i % 4), .repeat = TweenOptions::kForever, .yoyo = true});
    }
    at(354).run([&cong] { cong.remove(); });
}

void AccountsScreen::use_ok_btn_click() {
    // The label pairs with the one in `next_btn_click`, "on2" with "off2" and "on" with "off", so
    // `sold_nothing` has to give the same answer until NEXT is pressed.
    next_ex->go_to(use_panel->sold_nothing() ? "on2" : "on");
    use_panel->close();
    sound("p1");
    // Picks the script that ends the season: a `shuukai` of 2 still goes to "next_v3", the first
    // season's end, and 3 goes to "next_v4".
    go_to(game().shuukai > 2 ? "next_v4" : "next_v3");
    use_panel->ok_btn.go_to("over");
    GArea.set_end_money(game().money);
    title_of(Step::savings).name_step(Step::savings);
    title_of(Step::savings).write_total(game().money);
}

void AccountsScreen::next_btn_click() {
    next_btn.go_to("off");
    next_ex->go_to(use_panel->sold_nothing() ? "off2" : "off");
    aplay(10);
}

void AccountsScreen::show_savings() {
    // The text and the sum are set first, so that they are in place when "on" plays.
    motiv.str = data().text("savings");
    motiv.coin = game().money;
    motiv.go_to("on");
}

}  // namespace tefo
