/*
 * Builds a sheet that waits one screen height below the stage, slides up over a veil, and sinks
 * again once closed. The host drives it in turn: `rise` hides the end button, `put_advice` fills
 * the text, `offer_close` lays a catcher for the click that shows the button again, and `sink`
 * parks the sheet.
 */
#include "ui/advice_panel.h"

#include "core/rules/advice.h"
#include "ui/buttons.h"
#include "ui/figure.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr double kParked = kStage.h;
constexpr Rect kSheet{40, 36, 1840, 1008};
constexpr Rect kTextBox{424, 226, 1420, 790};
/// The picture that fills the foot of the sheet when the advice is short.
constexpr double kFieldsHeight = 270;

bool is_final(Node& panel) {
    return root_of(panel).main.label() == SceneLabel::credit;
}

Text& place_sheet(Node& panel) {
    panel.place<Panel>("mask_bg", kSheet.corner(), kSheet.size());
    panel.place<Text>("title_ad", {kTextBox.x, kSheet.y + 56}, Size{1300, 100}, _("A word from the extension officer"),
                      heading_style(64, Align::left));
    panel.place<Box>("", {kTextBox.x, kSheet.y + 168}, Size{kTextBox.w, 8}, BoxStyle{palette::kMaize, 4});
    panel.place<Picture>("", {64, 96}, "ui/advice#garden");
    panel.place<Figure>("", {236, 980}, "officer", Facing::right, 1.1).pose("pose1b");
    Size room = kTextBox.size();
    // The final advice gets the full 790 of height; otherwise 520 is left and the picture starts
    // at 226 + 520 = 746. This is decided once, when the sheet is built.
    if (!is_final(panel)) {
        room.h -= kFieldsHeight;
        panel.place<Picture>("", {kTextBox.x, kTextBox.y + room.h}, "ui/advice#fields");
    }
    return panel.place("line_in", kTextBox.corner()).place<Text>("textbox", {}, room);
}

}  // namespace

// The veil belongs to the parent, not to the sheet, so it stays in place while the sheet slides
// and has to be faded on its own.
AdvicePanel::AdvicePanel(const Place& place)
    : Widget{place}, veil_{parent()->place<Veil>("")}, textbox_{place_sheet(*this)} {
    set_layer(layer::kBoard + 1);
    veil_.set_layer(layer::kBoard);
    veil_.set({.alpha = 0, .visible = false});
    slides = true;
    set({.y = kParked, .visible = false});
}

void AdvicePanel::rise() {
    off().main.end_btn.visible = false;
    set({.y = kParked});
    slide({.y = 0, .visible = true});
    veil_.tween({.alpha = 1, .visible = true}, Easing::HIDE_DURATION);
}

void AdvicePanel::put_advice() {
    textbox_.restyle({.size = core().language_mode == Language::en ? 60.0 : 54.0,
                      .align = Align::left,
                      .weight = Weight::medium,
                      .min_size = 48,
                      .rich = true});
    textbox_.write(advice_text(game(), data(), is_final(*this)));
}

void AdvicePanel::offer_close(Action closed) {
    offer_to_close(*parent(), std::move(closed));
}

void AdvicePanel::sink() {
    slide({.y = kParked, .visible = false}, Easing::HIDE_DURATION);
    veil_.tween({.alpha = 0, .visible = false}, Easing::HIDE_DURATION);
}

void offer_to_close(Node& host, Action closed, Point corner) {
    Node& screen = host.place("tomei_tojirul_btn3");
    screen.set_layer(layer::kBoard + 2);
    screen.hit_area = kStage;
    screen.on_click = [&screen, closed = std::move(closed)] {
        Root& off = root_of(screen);
        off.cues.sound("p16");
        off.main.end_btn.visible = true;
        // The stage calls a copy of this handler, so `closed` outlives the removal of `screen`.
        screen.remove();
        closed();
    };
    // Comes after `on_click` is set, since the button is given the same handler.
    screen.place<PushButton>("btn", corner, button::close(), screen.on_click);
}

}  // namespace tefo
