#include "scenes/production/shop_panel.h"

#include <array>

#include "core/numbers.h"
#include "core/rules/purchase.h"
#include "stage/palette.h"
#include "ui/crops.h"

namespace tefo {
namespace {

constexpr double kHeight = 570;
constexpr double kMargin = 8;

/// Lays the card, and returns the picture that stands on it.
Picture& furnish(Node& panel, double width) {
    panel.place<Box>("", {-width / 2, 8}, Size{width, kHeight}, BoxStyle{palette::kInk.faded(0.25), 28});
    panel.place<Box>("", {-width / 2, 0}, Size{width, kHeight}, BoxStyle{palette::kCream, 28});
    panel.place<Box>("", {-115, 122}, Size{230, 230}, BoxStyle{palette::kPaper, 115});
    panel.place<Picture>("", {-52, 396}, "ui/kit#coin", 0.62);
    return panel.place<Picture>("crop_box", {0, 236}, "ui/seed-packets#v1", 0.92);
}

Words tool_name(int tool) {
    const std::array<Words, kToolCount> names{_("Pesticide"), _("Hoe"), _("Watering can"), _("Rake"), _("Spade")};
    return names.at(tool - 1);
}

}  // namespace

std::string seed_art(int item) {
    return fmt::format("ui/seed-packets#v{}", item);
}

std::string tool_art(int tool) {
    return fmt::format("production/shop#tool-{}", tool);
}

ShopPanel::ShopPanel(const Place& place, double width)
    : Node{place},
      crop_box{furnish(*this, width)},
      buy_btn{this->place<StateButton>("buy_btn", {0, 496}, ButtonLook{_("BUY"), {std::min(width - 16, 300.0), 112}})},
      crop_name_{this->place<Text>("crop_name", {kMargin - width / 2, 4}, Size{width - 2 * kMargin, 112}, "",
                                   TextStyle{.size = 42})},
      price_num_{this->place<Text>("price_num", {-10, 356}, Size{140, 80}, "",
                                   TextStyle{.size = 58, .align = Align::left, .weight = Weight::heavy})},
      reason_{this->place<Text>("reason", {kMargin - width / 2, 440}, Size{width - 2 * kMargin, 116}, "",
                                TextStyle{.size = 36, .color = palette::kDeepSoil})},
      bought_{this->place("bought", {0, 496})} {
    buy_btn.beckons = false;
    constexpr double kTick = 92;
    bought_.place<Box>("", {-kTick / 2, -kTick / 2}, Size{kTick, kTick}, BoxStyle{palette::kLeaf, kTick / 2});
    bought_.place<Picture>("", {}, "ui/kit#glyph-check", 0.9);
    bought_.visible = false;
}

void ShopPanel::show_seed(int item, int price) {
    visible = item != 0;
    if (!visible) return;
    const Words name = crop_name(crop_of_seed(item));
    show(is_quality_seed(item) ? filled(_("{}\nHigh quality"), name.str()) : name, seed_art(item), price);
}

void ShopPanel::show_tool(int tool, double price) {
    show(tool_name(tool), tool_art(tool), price);
}

void ShopPanel::withdraw(const Words& reason) {
    buy_btn.go_to("off");
    reason_.write(reason);
    bought_.visible = false;
}

void ShopPanel::mark_bought() {
    withdraw({});
    bought_.visible = true;
}

void ShopPanel::show(const Words& name, const std::string& art, double price) {
    crop_name_.write(name);
    bought_.visible = false;
    crop_box.show(art);
    price_num_.write(shown_number(price));
}

}  // namespace tefo
