#include "scenes/ending/price_hint.h"

#include "core/rules/sales_lines.h"
#include "stage/palette.h"
#include "stage/text.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Size kSheet{1310, 340};
constexpr double kSumTop = 96;
constexpr double kSumHeight = 104;

/// A number on a coloured plate, with what it means below.
void place_term(Node& term, double width, Color color, std::string_view name, Words number, Words meaning) {
    term.place<Box>("", {}, Size{width, kSumHeight}, BoxStyle{color, 24});
    term.place<Text>(name, {12, 0}, Size{width - 24, kSumHeight}, std::move(number),
                     TextStyle{.size = 70, .color = palette::kCream, .weight = Weight::heavy});
    term.place<Text>("", {-20, kSumHeight}, Size{width + 40, 54}, std::move(meaning),
                     TextStyle{.size = 38, .color = color});
}

}  // namespace

PriceHint::PriceHint(const Place& place) : Node{place} {
    visible = false;
}

void PriceHint::write(int harvest, double unit_price) {
    remove_children();
    place<Panel>("", {}, kSheet, Panel::Border::sides);
    place<Text>("", {60, 12}, Size{kSheet.w - 120, 76}, _("Who pays more? Work it out!"),
                TextStyle{.size = 54, .weight = Weight::heavy});

    Node& count = place("", {90, kSumTop});
    place_term(count, 270, palette::kDeepSoil, "syukaku_1_num", shown_number(harvest), _("kg harvested"));
    Node& price = place("", {450, kSumTop});
    price.place<Text>("", {-90, 0}, Size{90, kSumHeight}, "×", TextStyle{.size = 72, .weight = Weight::heavy});
    place_term(price, 450, palette::kDeepLake, "syukaku_2_num",
               filled(_("{} tefo"), unit_price_text(unit_price)) + " =", _("For 1 kg"));
    Node& total = place("", {930, kSumTop});
    place_term(total, 290, palette::kPlum, "", "?", _("For all of it"));
    Text& moral = place<Text>("", {60, 260}, Size{kSheet.w - 120, 66}, _("Compare your answer with the other offer."),
                              TextStyle{.size = 44});
    terms_ = {&count, &price, &total, &moral};
}

void PriceHint::reveal() {
    set({.alpha = 0});
    tween({.alpha = 1, .visible = true}, Easing::HIDE_DURATION);
    Duration delay = 333_ms;
    for (Node* term : terms_) {
        term->set({.alpha = 0});
        term->tween({.alpha = 1}, 500_ms, {.delay = delay});
        delay = delay + 1278_ms;
    }
}

}  // namespace tefo
