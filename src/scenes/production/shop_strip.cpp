#include "scenes/production/shop_strip.h"

#include <cmath>

#include "stage/palette.h"
#include "stage/stage.h"
#include "ui/tap_guard.h"

namespace tefo {
namespace {

constexpr Rect kShelf{24, 132, 1556, 620};
constexpr Size kTab{520, 116};
constexpr double kGap = 22;

/// Lays the shelf, and returns the row on it.
Node& furnish(Node& shelf, const ShopStrip::Layout& layout) {
    shelf.place<Box>("shop_base", kShelf.corner(), kShelf.size(), BoxStyle{layout.color, 36, palette::kCream, 6})
        .covers = true;
    const double width = layout.step * layout.in_view;
    Node& window = shelf.place("", {kShelf.centre().x - width / 2, kShelf.y + kGap});
    window.mask = Rect{0, 0, width, kShelf.h};
    Node& row = window.place("s_panel");
    row.slides = true;
    return row;
}

}  // namespace

ShopStrip::ShopStrip(const Place& place, const Layout& layout)
    : Widget{place},
      shelf_{this->place("")},
      s_panel{furnish(shelf_, layout)},
      layout_{layout},
      return_btn_{place_arrow("return_btn", kShelf.x + 78, button::left(), -1)},
      next_btn_{place_arrow("next_btn", kShelf.right() - 78, button::right(), 1)} {
    slides = true;
    for (int number = 1; number <= layout.panels; ++number) {
        panels_.push_back(&s_panel.place<ShopPanel>(fmt::format("s_panel_{}", number),
                                                    {layout.step * (number - 0.5), 0}, layout.step - kGap));
    }
    Pressable& sel_btn = this->place<Pressable>("sel_btn", {layout.tab_x, kShelf.y - kTab.h / 2 + 4});
    Box& tab =
        sel_btn.face.place<Box>("", Rect::centred(kTab).corner(), kTab, BoxStyle{layout.color, 32, palette::kCream, 6});
    tab.place<Box>("", {22, 14}, Size{88, 88}, BoxStyle{palette::kCream, 44}).place<Picture>("", {44, 44}, layout.icon);
    tab.place<Text>("title", {126, 0}, Size{kTab.w - 198, kTab.h}, layout.title,
                    TextStyle{.size = 52, .color = palette::kCream, .weight = Weight::heavy});
    Picture& hand = tab.place<Picture>("", {kTab.w - 52, 28}, "ui/kit#pointing-hand", 0.42);

    at(1, "demo").hide(hand).hide(return_btn_).hide(next_btn_);
    at(2, "on").hide(hand).run([this, &sel_btn] {
        sel_btn.on_click = {};
        s_panel.enabled = true;
        put_btn();
    });
    at(3, "off").show(hand).run([this, &sel_btn] {
        s_panel.enabled = false;
        sel_btn.on_click = [this] {
            on_select();
            sound("p6");
        };
    });
}

PushButton& ShopStrip::place_arrow(std::string_view name, double at_x, const ButtonLook& look, int by) {
    PushButton& arrow = shelf_.place<PushButton>(name, {at_x, kShelf.centre().y}, look);
    on_tap(arrow, [this, by] { step(by); });
    return arrow;
}

void ShopStrip::step(int by) {
    sound("p6");
    if (!std::exchange(click_okf_, false)) return;
    scr_pos_ += by;
    s_panel.tween({.x = -layout_.step * scr_pos_}, 495_ms,
                  {.ease = Easing::easeOut, .on_complete = [this] { click_okf_ = true; }});
    put_btn();
}

void ShopStrip::stand(bool in_front) {
    shelf_.visible = in_front;
    if (in_front) bring_to_front();
}

void ShopStrip::put_btn() {
    return_btn_.visible = scr_pos_ > 0;
    next_btn_.visible = scr_pos_ < last_position_;
}

}  // namespace tefo
