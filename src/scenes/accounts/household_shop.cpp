/*
 * Lays out a sheet of cards and trades them against the game's money. The constructor builds the
 * sheet, the purse and the cards; rise() brings them into view, open() connects the clicks and
 * close() disconnects them and hands over the sum held at the start. Each click changes the money
 * directly, and show_money() then works out the display from it. Whether an item is bought is kept
 * nowhere but in the label of its card's clip.
 */
#include "scenes/accounts/household_shop.h"

#include "ui/panel.h"

namespace tefo {
namespace {

constexpr double kParked = 960;
constexpr Rect kSheet{16, 140, 1574, 980};
constexpr Size kCard{368, 318};
constexpr double kGap = 16;

/// The middle of a place on the two shelves. The eighth holds the purse and OK.
constexpr Point middle_of(std::size_t shelf) {
    // Four to a row, 384 apart across and 334 down. Shelf 0 is centred at (227, 445) and shelf 5,
    // second in the lower row, at (611, 779). A row is 1520 wide, which leaves 27 at both sides of
    // the sheet.
    const std::size_t row = shelf / 4;
    return {kSheet.x + 27 + kCard.w / 2 + (kCard.w + kGap) * static_cast<double>(shelf % 4),
            286 + kCard.h / 2 + (kCard.h + kGap) * static_cast<double>(row)};
}
constexpr Point kTill = middle_of(kShelfCount);

Words name_of(Ware ware) {
    static const std::array names{
        _("Roof sheets"),   _("Bicycle"),        _("School fees"), _("New clothes"),    _("Used motorbike"),
        _("Pair of goats"), _("A feast"),        _("Solar panel"), _("Water tank"),     _("Football"),
        _("Tea and sugar"), _("Sewing machine"), _("Cooking pot"), C_("ware", "Phone"), _("Radio"),
        _("Calf"),          _("Mattress"),
    };
    // Ware values count from 1, so the names must keep the order of the enum. A value outside the
    // list makes at() throw.
    return names.at(static_cast<std::size_t>(ware) - 1);
}

StateButton& place_counter(Widget& shop) {
    shop.place<Panel>("", kSheet.corner(), kSheet.size());
    shop.place<Text>("title", {48, 184}, Size{560, 96}, _("For the family"), heading_style(62, Align::left));
    // Read once, while the shop is built: the hint and its colours do not follow a later change of
    // season.
    const bool sows_again = shop.game().shuukai == 2;
    shop.place<Box>("", {620, 192}, Size{944, 80}, BoxStyle{sows_again ? palette::kMaize : palette::kPaper, 40});
    shop.place<Picture>("", {672, 232}, sows_again ? "ui/kit#input-seed" : "ui/kit#heart-on");
    shop.place<Text>("hint", {716, 194}, Size{828, 76},
                     sows_again ? filled(_("Keep about {} tefo back for seed!"), kSeedReserve)
                                : _("You have earned it. Choose what you like.").str(),
                     TextStyle{.size = 44});
    shop.place<Picture>("", {kSheet.centre().x, 1004}, "accounts/wares#counter");
    return shop.place<StateButton>("ok_btn", kTill + Point{0, 92}, button::ok());
}

/// What the family has spent so far. What is left is the money meter's to tell, after each choice: two displays of the
/// savings at once would say the same twice.
Text& place_purse(Widget& shop) {
    Node& purse = shop.place("what_money", kTill - Point{kCard.w / 2, kCard.h / 2});
    purse.place<Box>("", {}, Size{kCard.w, 170}, BoxStyle{palette::kDeepSoil, 30});
    purse.place<Box>("", {8, 66}, Size{kCard.w - 16, 96}, BoxStyle{palette::kCream, 24});
    purse.place<Text>("tit", {12, 4}, Size{kCard.w - 24, 60}, _("Spent"),
                      TextStyle{.size = 40, .color = palette::kCream});
    purse.place<Picture>("", {68, 113}, "ui/kit#coin", 0.62);
    // Left empty here, and filled by show_money().
    return purse.place<Text>("kaz", {116, 68}, Size{230, 92}, "", TextStyle{.size = 68, .weight = Weight::heavy});
}

}  // namespace

HouseholdShop::HouseholdShop(const Place& place)
    : Widget{place}, ok_btn{place_counter(*this)}, what_money_{place_purse(*this)} {
    const auto wares = wares_for(game().farmers_type);
    // The ware varies with the type of farmer, but the price belongs to the shelf, so the order of
    // this list decides what each ware costs.
    for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) items_.at(shelf) = place_item(shelf, wares.at(shelf));
    // A sheet over the ledger while it is open.
    slides = veils = true;
    set({.y = kParked, .visible = false});
}

HouseholdShop::Item HouseholdShop::place_item(std::size_t shelf, Ware ware) {
    constexpr Rect kFace = Rect::centred(kCard);
    // The card's name counts shelves from 1, while its picture below goes by the number of the
    // ware; the two need not agree.
    auto& card = place<Pressable>("p" + std::to_string(shelf + 1), middle_of(shelf));
    card.hit_area = kFace;
    Node& face = card.face;
    face.place<Box>("", kFace.corner() + Point{0, 8}, kCard, BoxStyle{Color{0xD9C08E}, 30});
    face.place<Box>("", kFace.corner(), kCard, BoxStyle{palette::kWhite, 30, palette::kPaper, 5});
    auto& panel = face.place<Widget>("panel");
    panel.place<Box>("", kFace.corner(), kCard, BoxStyle{Color{0xE4F3C8}, 30, palette::kDeepLeaf, 10});
    panel.place<Box>("", {kFace.right() - 84, kFace.y}, Size{84, 84}, BoxStyle{palette::kDeepLeaf, 30});
    panel.place<Picture>("", {kFace.right() - 42, kFace.y + 42}, "ui/kit#glyph-check", 0.9);
    // The clip is both the green mark and the record of the purchase, since bought() reads its
    // label. Renaming "on" would break the buying as well as the look.
    panel.at(1, "off").hide(panel);
    panel.at(2, "on").show(panel);
    panel.go_to("off");

    face.place<Picture>("", {0, -66}, "accounts/wares#p" + std::to_string(static_cast<int>(ware)), 0.8);
    // Pressed to buy, so as large as a button's caption; a long name takes two close lines over its price.
    face.place<Text>("nm", {kFace.x + 10, 14}, Size{kCard.w - 20, 96}, name_of(ware),
                     TextStyle{.size = 44, .valign = VAlign::bottom, .min_size = 44, .line_height = 1.04});
    face.place<Picture>("", {-48, 134}, "ui/kit#coin", 0.46);
    face.place<Text>("price", {-16, 104}, Size{130, 60}, shown_number(kShelfPrices.at(shelf)),
                     TextStyle{.size = 50, .align = Align::left, .weight = Weight::heavy});
    return {&card, &panel};
}

void HouseholdShop::rise() {
    // Must come before show_money(), which takes the spending as the difference from this sum.
    start_money_ = game().money;
    show_money();
    slide({.y = 0, .visible = true});
}

void HouseholdShop::sink() {
    slide({.y = kParked, .alpha = 0, .visible = false});
}

void HouseholdShop::open() {
    start_money_ = game().money;
    for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) {
        // The shelf is captured by value, because the loop's variable is gone when the click
        // comes.
        items_.at(shelf).card->on_click = [this, shelf] { use_panel_click(shelf); };
    }
}

void HouseholdShop::close() {
    // The handlers go first, so no further click can change the money once the spending has been
    // handed over.
    for (const Item& item : items_) item.card->on_click = {};
    close_household_shop(core(), start_money_);
}

void HouseholdShop::use_panel_click(std::size_t shelf) {
    const Item& item = items_.at(shelf);
    const int price = kShelfPrices.at(shelf);
    if (item.bought()) {
        // Giving back returns the full price, so buying and returning an item leaves the money as
        // it was.
        game().money += price;
        item.panel->go_to("off");
    } else {
        sound("p4");
        // Money equal to the price is enough: 500 buys an item at 500 and leaves 0, while 499
        // changes nothing and on_change stays silent.
        if (game().money < price) return;
        game().money -= price;
        item.panel->go_to("on");
    }
    show_money();
    on_change();
}

void HouseholdShop::show_money() {
    what_money_.write(shown_number(start_money_ - game().money));
    // The warning colour is for the second season alone, and starts below the reserve; money
    // exactly equal to it still shows in ink.
    what_money_.recolor(game().shuukai == 2 && game().money < kSeedReserve ? palette::kDeepTomato : palette::kInk);
    // One trade can change what is affordable on other shelves, so all cards are gone through.
    // Bought ones stay bright even with no money left, as they can still be given back.
    for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) {
        const Item& item = items_.at(shelf);
        item.card->alpha = item.bought() || game().money >= kShelfPrices.at(shelf) ? 1 : 0.45;
    }
}

}  // namespace tefo
