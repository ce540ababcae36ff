/*
 * Lays a visit over the meeting: a veil, and a sheet with the partner, the trade and the close
 * button, which stay, beside a page node that is filled again for each page. show_page() makes
 * every page change. The constructor calls it for page 0, and the arrows it places call it again
 * for the pages next to the current one.
 */
#include "scenes/meeting/partner_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenes/meeting/partners.h"
#include "ui/figure.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Size kSheet{1560, 890};
constexpr Size kStand{460, 790};
// The tile, the words and the row of arrows are measured from the page node, so the same numbers
// serve whichever side the partner stands on.
constexpr Rect kTile{20, 160, 1000, 330};
constexpr Rect kWords{20, 510, 1000, 250};
constexpr double kTurnY = 824;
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
    Panel& sheet = this->place<Panel>("", {24, 160}, kSheet);
    // Cards 1, 2, 5 and 6 count as left: the stand begins at 30 and the page at 500. For the
    // others the stand begins at 1070 and the page at 20, where its tile ends at 1040.
    const Point stand{on_the_left ? 30 : kSheet.w - kStand.w - 30, 70};
    const Point page{on_the_left ? stand.x + kStand.w + 10 : 20, 0};
    sheet.place<Picture>("", stand, "meeting/stand");
    partner_ = &sheet.place<Figure>("", stand + Point{kStand.w / 2 + (on_the_left ? -30 : 30), kStand.h - 36},
                                    partner_numbered(number).who, on_the_left ? Facing::right : Facing::left, 1.02);
    sheet.place<Text>("trade", page + Point{kTile.x + 80, 52}, Size{kTile.w - 160, 100}, partner_numbered(number).trade,
                      heading_style());
    page_ = &sheet.place("panel", page);
    close_ =
        &sheet.place<PushButton>(on_the_left ? "off_btn1" : "off_btn2", {kSheet.w - 40, 40}, button::close(), [this] {
            sound("p16");
            remove();
        });
    // This comes last because show_page() uses partner_, page_ and close_, which are null until
    // they are placed above.
    show_page(0);
}

// `page` runs from 0 to 2. Any other value throws at the first lookup, before anything on the
// sheet has changed.
void PartnerPanel::show_page(int page) {
    const Words& words = partner_numbered(number_).pages.at(page);
    partner_->pose(std::array{"pose5", "idea", "pose2"}.at(page));
    partner_->talk_for(words);
    // Called on each page, not just the last, so that turning back from the last one passes false
    // again.
    close_->beckon(page == kPages - 1);
    // The arrows go too, and the ones that suit the new page are placed below.
    page_->remove_children();

    Box& tile = page_->place<Box>("", kTile.corner(), kTile.size(), BoxStyle{palette::kPaper, 28});
    Picture& picture = tile.place<Picture>("", {kTile.w - 290, kTile.h / 2}, partner_art(number_, page)).centred();
    // Fits the picture to 280 of height: one that is 400 high is scaled by 0.7. The floor of 1
    // prevents a division by zero when the picture has no height.
    picture.set({.scale = (kTile.h - 50) / std::max(1.0, picture.own_bounds().h)});
    tile.place<Text>("heading", {40, 40}, Size{440, kTile.h - 80}, heading(page),
                     TextStyle{.size = 56, .color = palette::kDeepLake});
    page_->place<Box>("", kWords.corner(), kWords.size(), BoxStyle{palette::kWhite, 28, palette::kDeepLake, 5});
    page_->place<Text>("words", kWords.corner() + Point{20, 8}, Size{kWords.w - 40, kWords.h - 16}, words,
                       TextStyle{.size = 54});
    const double middle = kWords.centre().x;
    page_->place<Text>("count", {middle - 90, kTurnY - 35}, Size{180, 70}, fmt::format("{} / {}", page + 1, kPages));

    // Makes a click handler that keeps its own copy of the target page, since `page` is gone by
    // the time of the click.
    const auto turn_to = [this](int other) {
        return [this, other] {
            sound("p1");
            show_page(other);
        };
    };
    // The first page gets no back arrow and the last no forward arrow, which keeps turn_to()
    // within the range of pages.
    if (page > 0) {
        Node& back = page_->place("return_btn", {middle - 170, kTurnY});
        back.place<PushButton>("btn", {}, button::left(), turn_to(page - 1));
    }
    if (page < kPages - 1) {
        Node& forward = page_->place("next_btn", {middle + 170, kTurnY});
        forward.place<PushButton>("btn", {}, button::right(), turn_to(page + 1)).beckon();
    }
}

}  // namespace tefo
