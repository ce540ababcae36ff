/*
 * Runs the money drawer as a script of labelled frames. Most showing labels share one opening
 * sequence that unrolls the drawer and then writes an amount, either the host's own figure or the
 * savings from the game state. From there a label either stops and stays open or runs on to "off",
 * which leads to the rest at "taiki". Amounts are read when their frame runs, so a host sets `str`
 * and `coin` before it sends the label.
 */
#include "ui/money_meter.h"

#include "ui/drawer.h"

namespace tefo {
namespace {

constexpr Size kOpen{Drawer::kShut.w, 204};
constexpr TextStyle kCaption{.size = 38, .color = palette::kCream};
constexpr TextStyle kAmount{.size = 62, .weight = Weight::heavy};

}  // namespace

MoneyMeter::MoneyMeter(const Place& place)
    : Widget{place},
      drawer_{this->place<Drawer>("", {}, palette::kDeepLeaf, Drawer::kShut.h, kOpen.h)},
      k_on_{drawer_.open_look.place<Box>("k_on", {8, 116}, Size{280, 80}, BoxStyle{palette::kMaize, 28})},
      tit_{drawer_.open_look.place<Text>("tit", {12, 3}, Size{272, 106}, "", kCaption)},
      kaz_{drawer_.open_look.place<Text>("kaz", {84, 112}, Size{196, 88}, "", kAmount)},
      to_mei_btn_{this->place("to_mei_btn")},
      mot_off_{this->place("mot_off")} {
    // The motivation meter rolls out over it.
    set_layer(layer::kMeter - 1);
    k_on_.alpha = 0;
    drawer_.open_look.place<Picture>("", {50, 155}, "ui/kit#coin", 0.58);
    drawer_.shut_look.place<Picture>("", {54, 55}, "ui/kit#coin", 0.72);
    drawer_.shut_look.place<Text>("caption", {96, 26}, Size{148, 60}, _("Money"), kCaption);
    drawer_.shut_look.place<Picture>("", {262, 58}, "ui/kit#glyph-chevron");

    to_mei_btn_.hit_area = Rect::of(Drawer::kShut);
    to_mei_btn_.on_click = [this] { go_to("on1"); };
    mot_off_.hit_area = Rect::of(kOpen);

    const Action shut = [this] {
        drawer_.recolor(palette::kDeepLeaf);
        drawer_.roll(false);
    };
    const Action warn = [this] { open(palette::kDeepTomato); };
    const Action write_figure = [this] { write(str, coin); };
    const Action write_savings = [this] { write(data().text("savings"), game().money); };
    // Opens under its new caption, and writes the amount 300 ms later.
    const auto opening = [this](int frame, std::string_view label, const Action& writing) {
        // From shut, the new caption goes in at once and the amount is blanked, so no old figure
        // shows while the drawer unrolls. A drawer that is already open keeps its last figure
        // until the later frame. `writing` is captured by copy, as the constructor's actions are
        // gone by then.
        at(frame, label).aplay(3).sound("p9").run([this, writing] {
            if (!drawer_.open_look.visible) {
                writing();
                kaz_.write("");
            }
            open(palette::kDeepLeaf);
        });
        at(frame + 3).run(writing);
    };

    // Shuts the drawer itself, since a host may come here directly without passing "off".
    at(1, "taiki").astop().hide(mot_off_).run(shut);

    opening(10, "on", write_figure);
    at(14).run([this] { highlight(); });
    at(15).astop();
    opening(20, "on0", write_figure);
    at(25).astop();

    opening(30, "on1", write_savings);
    at(35).astop().run([this] { mot_off_.on_click = [this] { go_to("off"); }; });
    at(39, "mot1").jump("on2");
    opening(40, "on2", write_savings);
    at(45).astop();
    // Has no stop of its own: frame 50 opens, frame 53 writes, and frame 57 goes on to "off".
    opening(50, "on_off", write_savings);
    at(53).aplay(10);
    at(57).jump("off");

    at(60, "in").aplay(10).run([this] { show_total(); });
    at(66).jump("off");

    // The figure is written first and survives the jump, because "over" only recolours and opens
    // the drawer. Sent alone, "over" therefore keeps the amount already there.
    at(69, "over2").run(write_figure).jump("over");
    at(70, "over").aplay(10).run(warn);
    at(71).sound("p70").run([this] { highlight(); });
    at(77).astop();

    at(80, "off").aplay(3).sound("p34").hide(mot_off_).run(shut);
    at(83).jump("taiki");
}

void MoneyMeter::write_amount(int amount) {
    kaz_.write(shown_number(amount));
    // The colour is set both ways, so an amount of zero or more returns to ink after a negative
    // one.
    kaz_.recolor(amount < 0 ? palette::kDeepTomato : palette::kInk);
}

void MoneyMeter::write(const Words& caption, int amount) {
    tit_.write(caption);
    write_amount(amount);
}

// Also uncovers the click area over the open drawer, which "off" and "taiki" hide again.
void MoneyMeter::open(Color color) {
    drawer_.recolor(color);
    drawer_.roll(true);
    mot_off_.visible = true;
}

void MoneyMeter::highlight() {
    // Starting from 0 makes a second call begin cleanly in the middle of a flash. Three repeats
    // after the first pass go 0 to 1 to 0 to 1 to 0, so the highlight ends unseen.
    k_on_.set({.alpha = 0});
    k_on_.tween({.alpha = 1}, 225_ms, {.repeat = 3, .yoyo = true});
}

void MoneyMeter::show_total() {
    open(palette::kDeepLeaf);
    write(data().text("total"), game().money);
    // Exactly zero is not yet the end of the game. The callback waits until this frame's script is
    // over, because it may move the meter or its scene on.
    if (game().money < 0 && on_game_over) after_script(on_game_over);
}

}  // namespace tefo
