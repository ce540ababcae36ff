/*
 * Lets the player type a name and keeps it in the game state once it is accepted. Every change of
 * the text decides whether OK is offered, and OK leads to confirm. A free name moves the script on
 * to "next_v" and then to the next scene, while a taken one opens a notice whose button returns to
 * "enter". Typing is allowed only from "enter" until confirm.
 */
#include "scenes/opening/name_entry.h"

#include <array>

#include "core/rules/names.h"
#include "platform/log.h"
#include "scenes/opening/chapter.h"
#include "scenes/opening/look.h"
#include "ui/layers.h"
#include "ui/panel.h"

namespace tefo {

NameEntry::NameEntry(const Place& where) : Scene{where, kHomestead} {
    const std::array comments{
        _("One day the whole valley will know this name!"), _("Write it neatly. The children will check the spelling."),
        _("I run this farm, so my name goes on the gate."), _("The old sign has faded. Big letters, please.")};
    txt.on_change = [this] { check_key(); };
    txt.on_refused = [this] { point_to_hint(); };

    at(1).aplay(3).run([this] { allow_typing(false); });
    // Farmer types count from 1, so type 1 takes the first remark and type 4 the last. Any other
    // type makes `at` throw.
    at(4).pose(cast_all, "pose5", "f2").remark(cast_all, comments.at(game().farmers_type - 1), "com");
    at(16, "enter").run([this] { allow_typing(true); });
    at(17).astop();
    at(19, "next_v").aplay(3).music("taiki").hush();
    at(21).pose(cast_all, "pose2", "f2");
    at(35).aplay(10);
    at(37).run([this] { cut_to(SceneLabel::p0_4); });
}

InputField& NameEntry::place_sign() {
    constexpr Size kField{840, 100};
    // Low enough to leave the greeting its room, and short enough for the bicycle behind it to show between its posts.
    Picture& sign = place<Picture>("", {1300, 384}, "opening/farm-sign#sign");
    sign.place<Text>("title", {-420, 2}, Size{840, 86}, _("What is your name?"), kLightWords);
    // This runs from the initializer of `txt`. The pointer has to be declared before `txt`, or its
    // own initializer would set it back to null afterwards.
    name_nyuryoku =
        &sign.place<Text>("name_nyuryoku", {-420, 196}, Size{840, 106}, _("Type up to 16 letters, then press OK."),
                          TextStyle{.size = 38, .color = palette::kWhite});
    // Half of 840 to the left centres the box on the sign. The input inside is 792 wide, which
    // leaves 24 free on either side.
    return sign.place<Box>("", {-kField.w / 2, 92}, kField, BoxStyle{palette::kWhite, 24, palette::kMaize, 8})
        .place<InputField>("txt", {24, 0}, Size{kField.w - 48, kField.h}, kLongestName, TextStyle{.size = 72});
}

void NameEntry::check_key() {
    if (is_blank(txt.value())) return ok_btn.go_to("off");
    ok_btn.offer([this] { confirm(); });
}

void NameEntry::point_to_hint() {
    constexpr double kRest = -420;
    // Characters may be refused faster than the shake ends. Stopping it and going back to `kRest`
    // keeps the hint from drifting; `kRest` has to equal the x given in place_sign.
    name_nyuryoku->stop_tweens();
    name_nyuryoku->recolor(palette::kMaize);
    name_nyuryoku->set({.x = kRest});
    name_nyuryoku->tween({.x = kRest + 12}, 45_ms, {.repeat = 3, .yoyo = true});
    name_nyuryoku->after(1200_ms, [this] { name_nyuryoku->recolor(palette::kWhite); });
}

void NameEntry::confirm() {
    core().set_start_money();
    log::trace(fmt::format("start money = {}", game().money));
    // Typing stops before the name is compared, so the field is also closed while the refusal is
    // shown. "enter" opens it again.
    allow_typing(false);
    if (is_name_taken(core().slots, txt.value())) return refuse();
    sound("p21");
    ok_btn.go_to("over");
    game().farmers_name = txt.value();
    go_to("next_v");
}

void NameEntry::refuse() {
    Veil& errmes = place<Veil>("errmes");
    errmes.set_layer(layer::kBoard);
    Panel& sheet = errmes.place<Panel>("", {400, 290}, Size{1120, 500});
    sheet.place<Text>("ng_com", {60, 70}, Size{1000, 240},
                      _("A game in progress already has this name. Please choose another."), TextStyle{.size = 54});
    sheet.place<StateButton>("ok_btn3", {560, 394}, button::ok(), "ok_btn").offer([this, &errmes] {
        errmes.remove();
        go_to("enter");
    });
}

void NameEntry::allow_typing(bool allowed) {
    txt.enabled = allowed;
    if (allowed) return txt.take_focus();
    txt.drop_focus();
}

void add_name_entry(SceneTable& table) {
    table.add<NameEntry>(SceneLabel::p0_3);
}

}  // namespace tefo
