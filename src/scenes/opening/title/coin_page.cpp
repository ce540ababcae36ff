/*
 * Fills a panel of fixed size once, in its constructor: a heading, a row of tiles laid out from
 * one table, and a closing remark below.
 */
#include "scenes/opening/title/coin_page.h"

#include <array>

#include "stage/text.h"
#include "ui/panel.h"

namespace tefo {

CoinPage::CoinPage(const Place& place) : Panel{place, kSize} {
    struct Purchase {
        std::string_view art;
        Words name;
        int price;
    };
    const std::array<Purchase, 4> purchases{{{"opening/prices#onions", _("A kilo of onions"), 1},
                                             {"opening/prices#radio", _("A radio"), 10},
                                             {"opening/prices#bicycle", _("A bicycle"), 50},
                                             {"opening/prices#tank", _("A water tank"), 100}}};
    // The parameter `place` hides the method of the same name, hence `this->`.
    this->place<Text>("title", {120, 56}, Size{1400, 100}, _("What does a tefo buy?"), heading_style());
    double left = 48;
    for (const Purchase& purchase : purchases) {
        Box& tile = this->place<Box>("", {left, 176}, Size{368, 520}, BoxStyle{palette::kPaper, 28});
        tile.place<Picture>("", {184, 284}, purchase.art);
        tile.place<Text>("name", {12, 304}, Size{344, 104}, purchase.name, TextStyle{.size = 40});
        Box& tag = tile.place<Box>("", {16, 416}, Size{336, 88}, BoxStyle{palette::kDeepLeaf, 44});
        tag.place<Picture>("", {46, 43}, "ui/kit#coin", 0.68);
        tag.place<Text>("price", {86, 0}, Size{234, 88}, filled(_("{} tefo"), purchase.price),
                        TextStyle{.size = 48, .color = palette::kCream, .weight = Weight::heavy});
        // A tile's width of 368 and a gap of 24. The tiles start at 48, 440, 832 and 1224, and the
        // last ends at 1592, which leaves 48 free on the right as on the left. A fifth would run
        // off the panel.
        left += 392;
    }
    this->place<Text>("ex", {200, 716}, Size{1240, 140},
                      _("The tefo is the money of our valley.\nA family lives on 60 to 120 tefo a season."));
}

}  // namespace tefo
