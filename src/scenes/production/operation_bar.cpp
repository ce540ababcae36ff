/*
 * Lays out one large button for each operation of a planting method, and supplies the order, names
 * and pictures of those operations to the boards and the help. operations_of decides the order,
 * and the bar, the pictured order and the help page follow it. The constructor keeps a pointer to
 * each button under its operation, and arm, demonstrate and shake find their buttons there. The
 * constructor sets no press handler, so the demonstration can run on the bar before arm makes it
 * live.
 */
#include "scenes/production/operation_bar.h"

#include <array>

#include "stage/palette.h"
#include "ui/buttons.h"
#include "ui/layers.h"

namespace tefo {
namespace {

constexpr Size kButton{290, 196};
constexpr double kPitch = 312;

struct OperationLook {
    std::string_view instance;
    std::string_view art;
    Words name;
};

// The operation's value is the index, so the rows must stand in the order of the enumerators. A
// value past 4 makes at() throw.
OperationLook look_of(Operation operation) {
    const std::array<OperationLook, 5> looks{{{"d_btn", "dig", _("Dig")},
                                              {"s_btn", "set", C_("button", "Plant")},
                                              {"space_btn", "space", _("Measure")},
                                              {"f_btn", "fill", _("Cover")},
                                              {"p_btn", "pull", _("Pull")}}};
    return looks.at(static_cast<std::size_t>(operation));
}

}  // namespace

std::vector<Operation> operations_of(PlantingMethod method) {
    using enum Operation;
    if (method == PlantingMethod::thinning) return {space, pull};
    if (method == PlantingMethod::furrow) return {dig, set, space, fill};
    return {dig, set, fill, space};
}

Words operation_name(Operation operation) {
    return look_of(operation).name;
}

std::string operation_art(Operation operation) {
    return fmt::format("production/planting#{}", look_of(operation).art);
}

OperationBar::OperationBar(const Place& place, PlantingFigures figures)
    : Node{place}, hand_{this->place<Picture>("", {}, "ui/kit#pointing-hand", 0.65)} {
    const std::vector<Operation> operations = operations_of(figures.method);
    // Centres the row on the bar's origin: four buttons stand at -468, -156, 156 and 468, two at
    // -156 and 156. The list must not be empty, or size() - 1 would wrap round.
    double at_x = -kPitch * static_cast<double>(operations.size() - 1) / 2;
    for (const Operation operation : operations) {
        Pressable& btn = this->place(look_of(operation).instance, {at_x, 0}).place<Pressable>("btn");
        // As wide as the pitch, so that the press areas of neighbours meet without a gap.
        btn.hit_area = Rect::centred({kPitch, kButton.h + 16});
        btn.face.place<Picture>("", {}, "production/planting#button");
        btn.face.place<Picture>("", {0, -34}, operation_art(operation));
        btn.face.place<Text>("btn_name", {-kButton.w / 2, 24}, Size{kButton.w, 62}, operation_name(operation),
                             TextStyle{.size = 44, .weight = Weight::heavy, .min_size = 44});
        if (operation == Operation::space) {
            constexpr Size kBadge{84, 64};
            btn.face.place<Box>("", {70, -112}, kBadge, BoxStyle{palette::kDeepLake, 32, palette::kCream, 4})
                .place<Text>("times", {}, kBadge, fmt::format("×{}", figures.space_cu_max()),
                             TextStyle{.size = 44, .color = palette::kCream, .weight = Weight::heavy});
        }
        buttons_[operation] = &btn;
        at_x += kPitch;
    }
    // In front of the boards above the bar, over which the hand comes down.
    set_layer(layer::kBubble);
    // The hand is built in the initializer list, before the buttons, and would otherwise lie
    // behind them.
    hand_.bring_to_front();
    hand_.alpha = 0;
}

void OperationBar::arm(const std::function<void(Operation)>& pressed) {
    for (const auto& [operation, btn] : buttons_) btn->on_press = [pressed, due = operation] { pressed(due); };
}

void OperationBar::demonstrate(Operation operation) {
    // Throws for an operation that the method has no button for, such as pull when planting in
    // holes.
    Node& btn = *buttons_.at(operation);
    btn.set({.y = 12, .scale = 0.9});
    btn.tween({.y = 0, .scale = 1}, 400_ms, {.ease = Easing::backOut});
    // The step after a measure comes half a second later, but the fade of the last hand starts
    // only at 600 ms. Left running, it would hide the new hand 100 ms after it appears.
    hand_.stop_tweens();
    // Down onto the picture, so that the hand leaves the button's name in sight and barely reaches the board above.
    constexpr double kPicture = -24;
    hand_.set({.x = btn.parent()->x + 20, .y = kPicture - 44, .rotation = 166, .alpha = 1});
    hand_.tween({.y = kPicture}, 300_ms);
    hand_.tween({.alpha = 0}, 200_ms, {.delay = 600_ms});
}

void OperationBar::shake(Operation operation) {
    Node& btn = *buttons_.at(operation);
    btn.set({.x = 0});
    btn.tween({.x = 12}, 45_ms, {.repeat = 3, .yoyo = true});
    // Placed on the bar and not on the button, so that the cross does not shake along. Each miss
    // gets a cross of its own, which removes itself when it has faded.
    Picture& cross = place<Picture>("", {btn.parent()->x, -40}, "ui/kit#glyph-close", 2.2).tinted(palette::kDeepTomato);
    cross.tween({.y = -90, .alpha = 0}, 500_ms, {.ease = Easing::quadIn, .on_complete = [&cross] { cross.remove(); }});
}

}  // namespace tefo
