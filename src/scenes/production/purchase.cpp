/*
 * Runs the farm shop: a demonstration of both shelves, the buying of seed and tools, and the ways
 * out. The timeline carries the demonstration, then stops on the seed shelf or the tool shelf, and
 * the shelves' tabs jump between the two. A purchase is recorded at once, but its price is taken
 * off only when the item lands in the cart, so buying and leaving are refused while something is
 * in the air. That landing also decides whether the player may go on, or has run out of money and
 * lost. The receipt is drawn again from seeds_ and tools_ after each purchase and each change of
 * shelf.
 */
#include "scenes/production/purchase.h"

#include <array>

#include "core/numbers.h"
#include "core/rules/planting.h"
#include "scenes/production/cart.h"
#include "scenes/production/chapter.h"
#include "scenes/production/shop_strip.h"
#include "stage/palette.h"
#include "stage/stage.h"
#include "ui/figure.h"
#include "ui/help.h"
#include "ui/layers.h"
#include "ui/money_meter.h"
#include "ui/owned_inputs.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

constexpr int kSeedPanels = 12;
// The distance between seed panels, and also the unit of the slides in the demonstration, so that
// each slide moves on by one panel.
constexpr double kSeedStep = 420;
constexpr double kCounterTop = 868;
constexpr Rect kReceipt{820, 896, 420, 168};

ShopStrip::Layout seed_shelf() {
    return {_("Seed"), "ui/kit#input-seed", palette::kDeepLeaf, 530, kSeedPanels, 3, kSeedStep};
}

ShopStrip::Layout tool_shelf() {
    return {_("Tools"), "ui/kit#input-hoe", palette::kDeepLake, 1080, kToolCount, kToolCount, 304};
}

/// A tab under the seed shelf, in its colour, so that it reads as the shelf's own label rather than as a hint. Its
/// words keep clear of the shelf's edge.
Node& place_shelf_tab(Node& scene, std::string_view name, Rect where, const Words& words) {
    // The tab starts this far up behind the shelf and is taller by as much, so its lower edge
    // stays put. For the seed tab at 752 with a height of 116, the box runs from 728 to 868, the
    // top of the counter.
    constexpr double kUnder = 24;
    constexpr double kClear = 10;
    Box& tab = scene.place<Box>(name, where.corner() - Point{0, kUnder}, Size{where.w, where.h + kUnder},
                                BoxStyle{palette::kDeepLeaf, 24});
    tab.place<Text>("text", {16, kUnder + kClear}, Size{where.w - 32, where.h - 2 * kClear}, words,
                    TextStyle{.size = 36, .color = palette::kCream});
    return tab;
}

/// What the farmer says beside the counter, about the shelf in front.
Text& place_hint(Node& scene) {
    const Rect where{230, kReceipt.y, 570, kReceipt.h};
    Box& note = scene.place<Box>("last_com", where.corner(), where.size(), BoxStyle{palette::kCream, 24});
    // A square turned by 45 degrees and set behind the note, so that only the corner past the left
    // edge shows, as the point of a speech bubble.
    Box& tail = note.place<Box>("", {0, 22}, Size{34, 34}, BoxStyle{palette::kCream, 5});
    tail.rotation = 45;
    tail.set_layer(-1);
    // Returns the text and not the note, since open_shelf rewrites the words for each shelf. They
    // are empty until then.
    return note.place<Text>("text", {16, 0}, Size{where.w - 32, where.h}, Words{}, TextStyle{.size = 38});
}

HelpBoard& place_help(Node& scene) {
    HelpBoard& board = scene.place<HelpBoard>("help_board");
    board.add_page(
        _("At the farm shop"),
        {{"ui/seed-packets#v5", _("Press BUY under one packet of seed for each of your two crops.")},
         {"production/shop#tool-1", _("Open Tools for pesticide and tools, if you have met their suppliers.")},
         {"ui/kit#coin", _("Watch your money. If it falls below zero, the game is over.")}});
    return board;
}

}  // namespace

// Members are built in the order of their declaration in the class, whatever the order here.
// shelves_ must be declared before the two strips that are placed in it.
Purchase::Purchase(const Place& where)
    : Scene{where, "shop-inside"},
      shelves_{place("")},
      s_panel1{shelves_.place<ShopStrip>("s_panel1", {}, seed_shelf())},
      under_com{place_shelf_tab(*this, "under_com", {230, 752, 570, 116},
                                _("High-quality seed costs more, but yields more."))},
      s_panel2{shelves_.place<ShopStrip>("s_panel2", {}, tool_shelf())},
      counter{place<Picture>("", {}, "production/shop#counter")},
      hint_{place_hint(*this)},
      cart_list{place<Box>("", kReceipt.corner(), kReceipt.size(), BoxStyle{palette::kCream, 24})},
      cart{place<Cart>("cart")},
      motiv{place<MoneyMeter>("motiv", MoneyMeter::kCorner)},
      next_btn{place<StateButton>("next_btn", button::kNextCorner, button::next())},
      help_btn{place<HelpButton>("help_btn", HelpButton::kCorner, place_help(*this))},
      ex{place("ex")},
      alert1{
          place<Box>("alert1", {300, 230}, Size{1000, 240}, BoxStyle{palette::kDeepTomato, 36, palette::kCream, 8})} {
    // Before the owned inputs are placed, or they would show what an unfinished visit left.
    init_data();
    own_icon = &place<OwnedInputs>("own_icon", OwnedInputs::kCorner);
    place<TypePlate>("type_name", TypePlate::kCorner);
    // The furnishing comes before the scripts, which then arrange when each part is shown.
    furnish_counter();
    furnish_campaign();
    script_demonstration();
    script_shop();
    // Two exits on the same timeline. The first leads to the talk before the planting, and the
    // second passes the planting by, for a first crop that has no planting figures.
    script_exit(61, "next_v1", "w01_17_00",
                game().route_type == kProjectRoute ? SceneLabel::p1_17_0n : SceneLabel::p1_17_0);
    script_exit(76, "next_v2", "w01_16_00", SceneLabel::p1_16_0);
}

void Purchase::furnish_counter() {
    // Hidden until something is bought. put_cart decides from then on.
    cart_list.visible = false;
    counter.covers = true;
    // Limits the press area to the strip from the counter's top to the foot of the stage, rather
    // than the whole picture.
    counter.hit_area = Rect{0, kCounterTop, kStage.w, kStage.h - kCounterTop};
    place<Figure>("cast_all", {116, 1304}, cast::kFarmer, Facing::right, 0.85).has_shadow = false;
    alert1.place<Text>("text", {50, 20}, Size{900, 200},
                       _("Buy your seed first! This would leave too little money for it."),
                       TextStyle{.size = 54, .color = palette::kCream});
    alert1.set_layer(layer::kComment);
    alert1.visible = false;
}

void Purchase::furnish_campaign() {
    constexpr Size kSheet{1240, 600};
    ex.set_layer(layer::kComment);
    // Covers the whole stage under the sheet, darkening the shop behind it.
    ex.place<Box>("", {}, kStage.size(), BoxStyle{palette::kInk.faded(0.45)}).veils = true;
    Panel& sheet = ex.place<Panel>("", {340, 220}, kSheet);
    sheet.place<Picture>("", {150, 300}, seed_art(game().use_vegetable[0])).rotation = -8;
    sheet.place<Picture>("", {kSheet.w - 150, 300}, seed_art(game().use_vegetable[1])).rotation = 8;
    sheet.place<Text>("title", {60, 56}, Size{kSheet.w - 120, 100}, _("Planting season is here!"), heading_style(68));
    sheet.place<Text>("ex_tx", {280, 160}, Size{kSheet.w - 560, 280},
                      _("Your two crops are first on the shelf. Whatever you spend here counts as a cost."),
                      TextStyle{.size = 50});
    // This button is the way from the demonstration into the shop: it jumps to "p_in", where the
    // real offers are put on the shelves.
    sheet.place<StateButton>("ok_btn", {kSheet.w / 2, 510}, button::ok()).offer(cue_to("p1", "p_in"));
}

void Purchase::script_demonstration() {
    Node& seed_row = s_panel1.s_panel;
    Node& tool_row = s_panel2.s_panel;
    // Both rows wait just past the right edge, so that they can slide in.
    at(1).aplay(3).set(seed_row, {.x = kStage.w}).set(tool_row, {.x = kStage.w}).run([this] { open_shelf(false); });
    at(1).set(ex, {.alpha = 0, .visible = false}).hide(next_btn);
    at(3).run([this] { set_demo(); });
    at(4).slide(seed_row, {.x = -2 * kSeedStep});
    // The handler is set while the button is still hidden. move_to_cart shows it once both seeds
    // are bought and paid for.
    at(5).offer(next_btn, [this] { next_btn_market_click(); });
    at(8).run([this] {
        // The sheet cannot be pressed while it waits and fades in. Five seconds leave the
        // demonstration time to be seen, and on_complete lets the presses through.
        ex.enabled = false;
        ex.tween({.alpha = 1, .visible = true}, Easing::SHOW_DURATION,
                 {.ease = Easing::easeOut, .delay = 5000_ms, .on_complete = [this] { ex.enabled = true; }});
    });
    at(9).music("p8").jump("demo_in");
    at(10, "demo_in").aplay(20).slide(seed_row, {.x = 0}, Easing::HIDE_DURATION);
    // Steps along the shelf one panel a frame, from -420 on frame 11 to -2520 on frame 16.
    for (int k = 1; k <= 6; ++k) at(10 + k).slide(seed_row, {.x = -kSeedStep * k}, Easing::HIDE_DURATION);
    at(17).run([this] { open_shelf(true); }).slide(tool_row, {.x = 0});
    at(20).run([this] { open_shelf(false); }).set(seed_row, {.x = kStage.w}).slide(seed_row, {.x = 0});
    at(21).astop();
}

void Purchase::script_shop() {
    // A press on a shelf's tab jumps to the frame that brings that shelf to the front.
    s_panel1.on_select = [this] { go_to("p1"); };
    s_panel2.on_select = [this] { go_to("p2"); };
    motiv.on_game_over = [this] { go_to("game over"); };

    // Replaces the samples of the demonstration with the offers of this game. The sheet is
    // disabled as it fades, so that a second press on OK does not start this again.
    at(23, "p_in").aplay(10).slide(ex, {.alpha = 0, .visible = false}, Easing::HIDE_DURATION).run([this] {
        ex.enabled = false;
        set_seed_shop();
        set_tool();
        s_panel2.s_panel.tween({.x = 0}, Easing::SHOW_DURATION, {.ease = Easing::easeOut, .delay = 1000_ms});
        // Not at frame 24, which a quick press on the other tab would jump over.
        after(thirtieths(10), [this] { set_buy_btn(); });
        after(thirtieths(30), [this] { music("p5"); });
    });
    // Brings the row back to its start from wherever the demonstration had moved it.
    at(23).slide(s_panel1.s_panel, {.x = 0}, Easing::HIDE_DURATION).send(s_panel1, "on");
    at(23).run([this] { open_shelf(false); }).send(s_panel2, "off").send(help_btn, "on");
    at(27, "p1").aplay(10).run([this] { open_shelf(false); }).send(s_panel1, "on").send(s_panel2, "off");
    at(31).astop();
    at(33, "p2").aplay(10).run([this] { open_shelf(true); }).send(s_panel1, "off").send(s_panel2, "on");
    at(37).astop();

    // Reached through on_game_over. The help button goes off first, and end_game follows on frame
    // 42.
    at(39, "game over").aplay(10).send(motiv, "over").music("taiki").send(help_btn, "off");
    at(42).aplay(30).run([this] { end_game("c1", 4000_ms); });
    at(47).astop();
}

// Takes the frames from the given one to ten past it, so exits must start further apart than that.
// The two in use take 61 to 71 and 76 to 86.
void Purchase::script_exit(int frame, std::string_view label, std::string_view card, SceneLabel next) {
    at(frame, label).aplay(10).music("taiki").send(help_btn, "off");
    at(frame + 6).leave_for(next, card, "on5");
    at(frame + 10).astop();
}

void Purchase::init_data() {
    // Clears the costs and the seed choices, so that each visit starts with nothing bought.
    game().cost_vegetable = {};
    game().seed_shop = {};
}

void Purchase::set_demo() {
    constexpr std::array<int, kSeedPanels> kOrder{
        kKale, kTomato, kBulbOnion, kPotato, kPassionFruit, kFrenchBean, kCowpea, kCabbage, kCarrot, kCoffee, 0, 0};
    int number = 0;
    // Panels are numbered from 1, hence the increment before use. The two zeros at the end stand
    // for panels without a crop.
    for (const int item : kOrder) s_panel1.panel(++number).show_seed(item, seed_price(data(), item));
    for (int tool = 1; tool <= kToolCount; ++tool) {
        // set_tool later changes only the buttons, so the pictures and prices put here are the
        // ones that stay for the shopping.
        s_panel2.panel(tool).show_tool(tool, tool_price(game(), data(), tool));
    }
}

void Purchase::set_seed_shop() {
    // The offers can be fewer or more than the panels. With 8 offers the shelf gets a length of 8,
    // and panels 9 to 12 are filled from an empty offer. With 15, only the first 12 are shown.
    const int length = std::min(static_cast<int>(vege_dt.size()), kSeedPanels);
    s_panel1.set_length(length);
    for (int number = 1; number <= kSeedPanels; ++number) {
        const SeedOffer offer = number <= length ? vege_dt[number - 1] : SeedOffer{};
        ShopPanel& panel = s_panel1.panel(number);
        panel.show_seed(offer.item, seed_price(data(), offer.item));
        panel.buy_btn.beckons = true;
        // An offer that is not for sale stays on the shelf, but its button gives way to the
        // reason.
        if (offer.for_sale()) {
            panel.buy_btn.go_to("on");
        } else {
            panel.withdraw(_("Not in your plan"));
        }
    }
}

void Purchase::set_tool() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        if (is_tool_for_sale(game(), tool)) {
            s_panel2.panel(tool).buy_btn.go_to("on");
        } else {
            s_panel2.panel(tool).withdraw(_("Supplier not met"));
        }
    }
}

void Purchase::set_buy_btn() {
    // Counts on the offers for sale standing first, with at least one after them that is not for
    // sale. That one ends the loop, and without it at() would throw.
    for (int number = 1; vege_dt.at(number - 1).for_sale(); ++number) {
        s_panel1.panel(number).buy_btn.offer([this, number] { buy_seed(number); });
    }
    for (int tool = 1; tool <= kToolCount; ++tool) {
        // The same test as in set_tool, so that a withdrawn tool gets no handler.
        if (is_tool_for_sale(game(), tool)) s_panel2.panel(tool).buy_btn.offer([this, tool] { buy_tool(tool); });
    }
}

void Purchase::buy_seed(int number) {
    // One purchase at a time: the money still holds the price of whatever is in the air, so a
    // second purchase would be weighed against the wrong sum.
    if (cart.is_in_flight()) return;
    const SeedOffer& offer = vege_dt.at(number - 1);
    for (int other = 1; vege_dt.at(other - 1).for_sale(); ++other) {
        // One packet for each crop: if offers 1 and 2 are for the same crop, buying either
        // withdraws both, and mark_bought then marks the one that was taken.
        if (vege_dt[other - 1].crop == offer.crop) s_panel1.panel(other).withdraw({});
    }
    const int price = seed_price(data(), offer.item);
    // Recorded before the flight, so that has_both_seeds already counts this seed when it lands.
    record_seed(game(), offer, price);
    move_to_cart(s_panel1.panel(number), {seed_art(offer.item), static_cast<double>(price)}, seeds_);
}

void Purchase::buy_tool(int tool) {
    if (cart.is_in_flight()) return;
    // Refused before anything is recorded, so a refusal leaves the game as it was. Seed has no
    // such test, and may take the money below zero.
    if (is_tool_refused(game(), data(), tool)) return refuse();
    record_tool(game(), data(), tool);
    move_to_cart(s_panel2.panel(tool), {tool_art(tool), tool_price(game(), data(), tool)}, tools_);
}

void Purchase::refuse() {
    alert1.visible = true;
    // The next press hides it, and still reaches whatever it is meant for.
    alert1.cancel(alert_watch_);
    // Holds the count of presses at the moment of the refusal and compares it thirty times a
    // second. If the count was 7, the alert goes when it reads 8. An older watch is cancelled
    // first, since its lower count would hide the new alert at once.
    alert_watch_ = alert1.every(thirtieths(1), [this, presses = stage().presses()] {
        if (stage().presses() == presses) return;
        alert1.visible = false;
        alert1.cancel(alert_watch_);
    });
}

void Purchase::open_shelf(bool tools) {
    // One shelf stands in front at a time, and the tab, the hint and the receipt change along with
    // it.
    s_panel1.stand(!tools);
    s_panel2.stand(tools);
    // The tab about quality belongs to the seed shelf, and shows only if the second offer is
    // quality seed. The list must therefore hold at least two offers.
    under_com.visible = !tools && is_quality_seed(vege_dt[1].item);
    hint_.write(tools ? _("Pesticide and tools, from the suppliers you met.")
                      : _("Start with seed: one packet for each crop."));
    put_cart(tools ? tools_ : seeds_);
}

void Purchase::move_to_cart(ShopPanel& panel, const Bought& item, CartLines& lines) {
    panel.mark_bought();
    motiv.go_to("on2");
    // The item is copied into the callback because the caller's temporary is gone by the time it
    // lands. The lines are held by reference, as they are the scene's own seeds_ or tools_ and
    // must grow there.
    cart.fly(item.art, panel.crop_box.to_stage()(Point{}), [this, item, &lines] {
        after(500_ms, [this] { own_icon->put_own_icon(); });
        game().money = whole(game().money - item.price);
        // Exactly zero is still enough. With 500 in hand, a price of 500 leaves 0 and the way on
        // stays open, while 520 leaves -20, hides the button and disables the scene.
        next_btn.visible = has_both_seeds(game()) && game().money >= 0;
        if (game().money < 0) enabled = false;
        lines.push_back(item);
        // Comes after push_back, so that the new line is on the receipt.
        put_cart(lines);
        motiv.go_to("in");
    });
}

void Purchase::put_cart(const CartLines& lines) {
    constexpr double kHead = 46;
    constexpr Size kLine{kReceipt.w / 2, kReceipt.h - kHead};
    // The receipt is built anew each time, so nothing has to be matched with what it showed
    // before.
    cart_list.remove_children();
    // Once anything is bought the receipt stays, listing what came from the shelf in front.
    cart_list.visible = !seeds_.empty() || !tools_.empty();
    // A receipt: headed like the shelf that it was bought from, with each thing and its price on one line.
    const bool seed = &lines == &seeds_;
    // Taller than the head by 24, so that its rounded lower corners fall under the cream strip
    // placed next, and the head ends in a straight edge.
    cart_list.place<Box>("", {}, Size{kReceipt.w, kHead + 24},
                         BoxStyle{seed ? palette::kDeepLeaf : palette::kDeepLake, 24});
    cart_list.place<Box>("", {0, kHead}, Size{kReceipt.w, 24}, BoxStyle{palette::kCream});
    cart_list.place<Text>("head", {16, 0}, Size{kReceipt.w - 32, kHead}, _("In your cart"),
                          TextStyle{.size = 36, .color = palette::kCream});
    // This shelf can be empty while the receipt shows, when something came from the other one.
    if (lines.empty()) {
        cart_list.place<Text>("empty", {16, kHead}, Size{kReceipt.w - 32, kLine.h}, _("Nothing from this shelf yet."),
                              TextStyle{.size = 36, .color = palette::kDeepSoil});
    }
    // At most two entries are drawn, side by side, each 210 wide and 122 high. The second has a
    // thin rule on its left.
    for (int j = 1; j <= std::min(static_cast<int>(lines.size()), 2); ++j) {
        const Bought& item = lines[j - 1];
        Node& line = cart_list.place("", {kLine.w * (j - 1), kHead});
        if (j == 2) line.place<Box>("", {-2, 14}, Size{4, kLine.h - 28}, BoxStyle{palette::kPaper, 2});
        // Seeds are named obj_name1 and obj_name2, and tools obj_name3 and obj_name4.
        line.place<Picture>(fmt::format("obj_name{}", seed ? j : j + 2), {58, kLine.h / 2}, item.art, 0.44);
        line.place<Picture>(fmt::format("tefoM{}", j), {128, kLine.h / 2}, "ui/kit#coin", 0.42);
        line.place<Text>(fmt::format("last_vegi{}_txt", j), {150, 0}, Size{kLine.w - 154, kLine.h},
                         shown_number(whole(item.price)),
                         TextStyle{.size = 48, .align = Align::left, .weight = Weight::heavy});
    }
}

void Purchase::next_btn_market_click() {
    // What is in the air is not paid for yet, and may still end the game.
    if (cart.is_in_flight()) return;
    sound("p42");
    // Stops further presses during the way out, so that a second one cannot start it again.
    enabled = false;
    next_btn.go_to("over");
    // Only the first crop is planted in the game that follows, so it alone decides which exit is
    // taken.
    go_to(planting_figures(game().use_vegetable[0]) ? "next_v1" : "next_v2");
}

void add_purchase(SceneTable& table) {
    table.add<Purchase>(SceneLabel::p1_6_1);
}

}  // namespace tefo
