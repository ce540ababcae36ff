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
constexpr double kPad = 26;
/// Wide enough for "?" to stand on a plate of its own.
constexpr double kNarrowestPlate = 200;
/// Between a plate and the sign that follows it.
constexpr double kSignWidth = 84;
constexpr TextStyle kOnPlate{.size = 70, .color = palette::kCream, .align = Align::left, .weight = Weight::heavy};

Rect extent_of(const std::string& words, const TextStyle& style) {
    return lay_out_text(words, {kSheet.w, kSumHeight}, style)->extent();
}

/// `number`, then a space wide enough to take `sign` past a plate `pad` wider than the number, to the middle of the
/// gap after it, and the sign in ink.
std::string with_sign_after(const std::string& number, const std::string& sign, double pad) {
    const double sign_width = extent_of(sign, kOnPlate).w;
    const double space = extent_of(number + " " + sign, kOnPlate).w - extent_of(number, kOnPlate).w - sign_width;
    const double spacing = std::max(pad + (kSignWidth - sign_width) / 2 - space, 1.0);
    return fmt::format(R"({}<font spacing="{:.0f}"> </font><font color="#{:06X}">{}</font>)", number, spacing,
                       palette::kInk.rgb, sign);
}

/// A number on a coloured plate, with what it means below; `sign` follows the plate in ink, as part of the same
/// words. Returns where the next term may start.
double place_term(Node& hint, double left, Color color, std::string_view name, const std::string& number,
                  const Words& meaning, const std::string& sign = {}) {
    const double number_width = extent_of(number, kOnPlate).w;
    const double width = std::max(number_width + 2 * kPad, kNarrowestPlate);
    const double inset = (width - number_width) / 2;
    Node& term = hint.place("", {left, kSumTop});
    term.place<Box>("", {}, Size{width, kSumHeight}, BoxStyle{color, 24});
    TextStyle style = kOnPlate;
    style.rich = !sign.empty();
    const std::string words = sign.empty() ? number : with_sign_after(number, sign, inset);
    term.place<Text>(name, {inset, 0}, Size{width - inset + kSignWidth, kSumHeight}, words, style);
    term.place<Text>("", {-kSignWidth / 2, kSumHeight}, Size{width + kSignWidth, 54}, meaning,
                     TextStyle{.size = 38, .color = color});
    return left + width + kSignWidth;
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

    // The sum stands in the middle of the sheet: the harvest, times the price by the kilo, equals what is asked.
    Node& sum = place("");
    double left = place_term(sum, 0, palette::kDeepSoil, "syukaku_1_num", shown_number(harvest), _("kg harvested"));
    sum.place<Text>("", {left - kSignWidth, kSumTop}, Size{kSignWidth, kSumHeight}, "×",
                    TextStyle{.size = 72, .weight = Weight::heavy});
    left = place_term(sum, left, palette::kDeepLake, "syukaku_2_num", filled(_("{} tefo"), unit_price_text(unit_price)),
                      _("For 1 kg"), "=");
    left = place_term(sum, left, palette::kPlum, "", "?", _("For all of it")) - kSignWidth;
    sum.x = (kSheet.w - left) / 2;
    terms_.clear();
    for (const auto& term : sum.children()) terms_.push_back(term.get());
    terms_.push_back(&place<Text>("", {60, 260}, Size{kSheet.w - 120, 66},
                                  _("Compare your answer with the other offer."), TextStyle{.size = 44}));
}

void PriceHint::reveal() {
    // Whole within a second or so, before the player has had time to choose.
    constexpr Duration kStep = 200_ms;
    set({.alpha = 0});
    tween({.alpha = 1, .visible = true}, Easing::HIDE_DURATION);
    Duration delay = 250_ms;
    for (Node* term : terms_) {
        term->set({.alpha = 0});
        term->tween({.alpha = 1}, Easing::HIDE_DURATION, {.delay = delay});
        delay = delay + kStep;
    }
}

}  // namespace tefo
