#include "scenes/meeting/partner_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenes/meeting/partners.h"
#include "ui/figure.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Size kSheet{1120, 880};
constexpr Rect kTile{60, 170, 1000, 360};
constexpr int kPages = 3;

Words heading(int page) {
    return std::array{_("What I offer"), _("What to ask me"), _("In this game")}.at(page);
}

}  // namespace

PartnerPanel::PartnerPanel(const Place& place, int number) : Widget{place}, number_{number} {
    set_layer(layer::kControl + 1);
    this->place<Veil>("toumei_btn");
    // The partner stands on the side of the hall where the card is.
    const bool on_the_left = (number - 1) % 4 < 2;
    partner_ = &this->place<Figure>("", {on_the_left ? 230.0 : 1620.0, 1050}, partner_numbered(number).who,
                                    on_the_left ? Facing::right : Facing::left, 1.15);
    Panel& sheet = this->place<Panel>("", {on_the_left ? 480.0 : 250.0, 150}, kSheet);
    sheet.place<Text>("trade", {100, 56}, Size{kSheet.w - 200, 100}, partner_numbered(number).trade,
                      TextStyle{.size = 64, .color = palette::kDeepLeaf, .weight = Weight::heavy});
    page_ = &sheet.place("panel");
    close_ =
        &sheet.place<PushButton>(on_the_left ? "off_btn1" : "off_btn2", {kSheet.w - 40, 40}, button::close(), [this] {
            sound("p16");
            remove();
        });
    show_page(0);
}

void PartnerPanel::show_page(int page) {
    const Words& words = partner_numbered(number_).pages.at(page);
    partner_->pose(std::array{"pose5", "idea", "pose2"}.at(page));
    partner_->talk_for(words);
    close_->beckon(page == kPages - 1);
    page_->remove_children();

    Box& tile = page_->place<Box>("", kTile.corner(), kTile.size(), BoxStyle{palette::kPaper, 28});
    Picture& picture = tile.place<Picture>("", {kTile.w - 290, kTile.h / 2}, partner_art(number_, page)).centred();
    picture.set({.scale = (kTile.h - 50) / std::max(1.0, picture.own_bounds().h)});
    tile.place<Text>("heading", {40, 40}, Size{440, 200}, heading(page),
                     TextStyle{.size = 56, .color = palette::kDeepLake});
    tile.place<Text>("count", {40, 240}, Size{440, 70}, fmt::format("{} / {}", page + 1, kPages));
    page_->place<Text>("words", {kTile.x + 20, kTile.bottom() + 20}, Size{kTile.w - 40, 290}, words,
                       TextStyle{.size = 54});

    const auto turn_to = [this](int other) {
        return [this, other] {
            sound("p1");
            show_page(other);
        };
    };
    if (page > 0) page_->place<PushButton>("return_btn", {0, kSheet.h - 40}, button::left(), turn_to(page - 1));
    if (page < kPages - 1)
        page_->place<PushButton>("next_btn", {kSheet.w - 20, kSheet.h - 40}, button::right(), turn_to(page + 1))
            .beckon();
}

}  // namespace tefo
