/*
 * Plays a season's accounts as stacks of coin pictures, with panes, step pictures and a sum slip
 * beside them. The same pictures pass from list to list: coins start in coinIn, the costs go over
 * to coinCost, and what is left becomes kept_, which the household then spends and adds to.
 * Operations rely on the lists and positions that earlier ones left, so they must run in the order
 * that rebuild() gives. Delayed work goes through later(), which runs it at once when nothing is
 * animated, so a played picture and a rebuilt one come from the same code.
 */
#include "scenes/accounts/coin_area.h"

#include <algorithm>

#include "ui/crops.h"

namespace tefo {
namespace {

// In seconds: within which all coins of a kind start, of a sideways move, and of a fall.
constexpr double income_coinSpeed = 6;
constexpr double cost_coinSpeed = 2;
constexpr double moveSpeed = 1;
constexpr double dropSpeed = 0.5;

constexpr int kColumn = CoinLayout::coiny_max;
// Heights grow downward and addy is negative, so this is 70 coin steps above the foot of a column.
constexpr double kFallFrom = CoinLayout::st_y + 70 * CoinLayout::addy;
constexpr double kIconScale = 0.215;

/// A pane stands this far out from its columns, and spans at least this many: the cost's must stop short of the income.
constexpr double kPaneMargin = 14;
constexpr double kLeastPaneColumns = 4.5;
constexpr double kLeastCostColumns = 3.5;
/// The width between the ledger and the meters.
constexpr double kRoom = 1012;
/// The room that a step's picture takes on the page beside the household's coins.
constexpr double kPictureRoom = 340;
/// The right edge of the book's page, and the top of the sum on it.
constexpr double kPageRight = 1566;
constexpr double kSumTop = 320;
/// The household step's picture stands on its plate in the middle of the page, where the coins are dropped into it.
constexpr double kBasketY = 700;
constexpr double kPlateRadius = 196;

constexpr std::string_view kGold = "accounts/coins#gold";
// Worn while a cost coin still lies among the income; it changes to kCost when it moves to its own
// columns.
constexpr std::string_view kCostLit = "accounts/coins#cost-lit";
constexpr std::string_view kCost = "accounts/coins#cost";
constexpr std::string_view kLiving = "accounts/coins#living";

// Takes the smallest of full size, the farm's fit in kRoom, and the household's fit in the 1012 -
// 340 = 672 left beside its picture. Farm columns 1265 wide would give 1012 / 1265 = 0.8, unless
// the household needs less still. The 1.0 keeps a poor season from being stretched.
double fitting_scale(const CoinLayout& layout) {
    const double farm = std::max<double>(layout.income_end(), layout.income_column[0] + kLeastPaneColumns);
    return std::min(
        {1.0, kRoom / (farm * CoinLayout::addx), (kRoom - kPictureRoom) / (layout.savings_end() * CoinLayout::addx)});
}

// True for the top coin of each full column and for the last coin of all. Were kColumn 10, a run
// of 23 would have its heads at indexes 9, 19 and 22.
bool heads_a_column(int index, int count) {
    return index + 1 == count || (index + 1) % kColumn == 0;
}

void move(Node& node, Point to, bool anime) {
    const Look there{.x = to.x, .y = to.y};
    anime ? node.tween(there, seconds(moveSpeed)) : node.set(there);
}

/// Lets it down by the height of `coins` coins.
void drop(Node& node, int coins, bool anime) {
    const Look there{.y = node.y - coins * CoinLayout::addy};
    anime ? node.tween(there, seconds(dropSpeed), {.ease = Easing::strongIn}) : node.set(there);
}

/// Drops the first coins of `coins`, which are what is left of a column once `gone` coins of their run have been taken.
void settle(const std::vector<Picture*>& coins, int gone, bool anime) {
    // Were kColumn 10 and 23 coins gone, 3 of them came from the column now at the front, so its 7
    // left fall by 3. The min() covers a run that ends within that column.
    const auto left_in_column = std::min(coins.size(), static_cast<std::size_t>(kColumn - gone % kColumn));
    for (std::size_t i = 0; i < left_in_column; ++i) drop(*coins[i], gone % kColumn, anime);
}

void fall_in(Node& coin, double delay) {
    // The resting height is read before the coin is lifted, so a coin must already stand at its
    // final spot when it comes here.
    const double rest = coin.y;
    coin.set({.y = kFallFrom, .alpha = 0, .visible = false});
    coin.tween({.y = rest, .alpha = 1, .visible = true}, seconds(dropSpeed),
               {.ease = Easing::strongIn, .delay = seconds(delay)});
}

void remove_first(std::vector<Picture*>& coins, int count) {
    // The count is capped at what is there. The pictures are removed while the list still points
    // at them, and only then are the pointers erased.
    const auto end = coins.begin() + std::min<std::ptrdiff_t>(count, std::ssize(coins));
    std::for_each(coins.begin(), end, [](Picture* coin) { coin->remove(); });
    coins.erase(coins.begin(), end);
}

// The first crop's coins come before the second's, and close_up() lays them out in that order.
std::vector<Picture*> both(const std::array<std::vector<Picture*>, 2>& crops) {
    std::vector<Picture*> all = crops[0];
    all.insert(all.end(), crops[1].begin(), crops[1].end());
    return all;
}

}  // namespace

// The shift of x holds the left edge still while the width shrinks: at a scale of 0.8, local st_x
// lands at 0.2 * st_x + 0.8 * st_x = st_x.
CoinArea::CoinArea(const Place& place, const Accounts& accounts)
    : Widget{place},
      accounts_{accounts},
      layout_{accounts},
      income_pane{parent()->place<CoinPane>("income_pane")},
      cost_pane{parent()->place<CoinPane>("cost_pane")},
      profit_pane{parent()->place<CoinPane>("profit_pane")},
      household_pane{parent()->place<CoinPane>("household_pane")},
      sum_slip{parent()->place<SumSlip>("sum_slip")},
      page_plate{parent()->place<Box>("page_plate", {}, Size{2 * kPlateRadius, 2 * kPlateRadius},
                                      BoxStyle{palette::kCream, kPlateRadius})},
      page_art{parent()->place<Picture>("page_art")} {
    page_plate.visible = false;
    // Only the width gives way, so that a rich season's columns stand as tall as any.
    const double scale = fitting_scale(layout_);
    set({.x = CoinLayout::st_x * (1 - scale), .scale_x = scale});
    // Also makes the first heap_, without which no coin, icon or timer can be added.
    remove_all();
}

void CoinArea::set_income_anime(bool anime) {
    // Spreads the starts over six seconds however many coins there are: 60 coins start 0.1 s
    // apart. The max() avoids dividing by zero when there are none.
    const double step = income_coinSpeed / std::max(1, layout_.income[0] + layout_.income[1]);
    double t = 0;
    show_page_art(Step::income);
    cue("p38", anime);
    for (std::size_t v = 0; v < 2; ++v) {
        for (int c = 0; c < layout_.income.at(v); ++c) {
            const Point spot = CoinLayout::spot(layout_.income_column.at(v), c);
            Picture& coin = *coinIn.at(v).emplace_back(&add_coin(spot, kGold));
            if (anime) fall_in(coin, t);
            t += step;
            if (!heads_a_column(c, layout_.income.at(v))) continue;
            Picture& icon = *vegIn.at(v).emplace_back(&add_icon(v, spot));
            icon.visible = false;
            // By now t has moved on by a step, so the icon appears one step after its column's top
            // coin has landed.
            later(t + dropSpeed, anime, [&icon] { icon.visible = true; });
        }
        // Without animation this still runs, so on_counted is called during a rebuild too. It must
        // be set by then, as calling an empty std::function throws.
        later(t + dropSpeed, anime, [this, v, anime] {
            on_counted(Step::income, v);
            cue("p20", anime);
        });
        // The second crop waits a second after the first, and its sound comes as its first coin
        // lands.
        t += 1;
        if (v == 0) later(t + dropSpeed, anime, [this, anime] { cue("p38", anime); });
    }
    later(t + dropSpeed, anime,
          [this] { enclose(income_pane, Step::income, layout_.income_column[0], layout_.income_end()); });
}

// The coins of crop v are listed in both coinIn and coinCost from here until set_cost_move_anime()
// takes them out of the income. The at() lookup needs a crop to have at least as many income coins
// as cost coins.
void CoinArea::set_cost_anime(std::size_t v, bool anime) {
    const double step = cost_coinSpeed / std::max(1, layout_.cost[0] + layout_.cost[1]);
    hide_panes();
    show_page_art(Step::cost);
    cue("p35", anime);
    for (int c = 0; c < layout_.cost.at(v); ++c) {
        // An income coin turns into the cost coin, so that the coins above it still lie on top.
        Picture* coin = coinCost.at(v).emplace_back(coinIn.at(v).at(static_cast<std::size_t>(c)));
        later(c * step, anime, [coin] { coin->show(kCostLit); });
    }
    later(layout_.cost.at(v) * step, anime, [this, v, anime] {
        on_counted(Step::cost, v);
        cue("p20", anime);
    });
}

void CoinArea::set_cost_move_anime(std::size_t v, bool anime) {
    const int count = layout_.cost.at(v);
    Coins& income = coinIn.at(v);
    income.erase(income.begin(), income.begin() + count);
    // Icons stand one to a column. With kColumn at 10, 13 of 25 coins taken empty one column, and
    // its icon goes; the second column keeps its icon over 7 coins. If nothing is left, the
    // part-filled last column loses its icon as well, which count / kColumn alone would miss.
    remove_first(vegIn.at(v), income.empty() ? CoinLayout::columns_for(count) : count / kColumn);

    cue("p37", anime);
    for (int c = 0; c < count; ++c) {
        Picture& coin = *coinCost.at(v).at(static_cast<std::size_t>(c));
        const Point to = CoinLayout::spot(layout_.cost_column.at(v), c);
        if (heads_a_column(c, count)) {
            // The icon starts over the coin's old place and travels with it to the new column.
            move(*vegCost.at(v).emplace_back(&add_icon(v, coin.position())), icon_spot(to), anime);
        }
        coin.show(kCost);
        coin.bring_to_front();
        move(coin, to, anime);
    }
    // Only a column that was partly taken has to fall, and it waits until the cost coins have
    // moved out from under it. Its icon, now the first in the list, falls by the same height.
    if (count % kColumn != 0 && !income.empty()) {
        later(moveSpeed, anime, [this, v, count, anime] {
            cue("p36", anime);
            settle(coinIn.at(v), count, anime);
            drop(*vegIn.at(v).front(), count % kColumn, anime);
        });
    }
    // Waits for the second crop, since this one pane goes round the costs of both.
    if (v == 1) later(moveSpeed + dropSpeed, anime, [this] { enclose(cost_pane, Step::cost, 0, layout_.cost_end()); });
}

void CoinArea::set_profit_move_anime(bool anime) {
    for (const Coins& icons : {both(vegIn), both(vegCost)}) {
        for (Picture* icon : icons) icon->remove();
    }
    // The icons have just been removed, so their pointers must not stay in the lists.
    vegIn = vegCost = {};
    hide_panes();
    show_page_art(Step::profit);
    cue("p37", anime);
    close_up(both(coinCost), 0, anime);
    // The coins still in coinIn are the profit. They change lists here, while coinCost is kept for
    // show_outcome() to measure.
    kept_ = both(std::exchange(coinIn, {}));
    close_up(kept_, layout_.income_column[0], anime);
    later(moveSpeed, anime, [this] { show_outcome(); });
}

void CoinArea::set_cost_fadeout_anime() {
    // Emptying coinCost also tells show_outcome() that there are no costs to head, so from then on
    // it shows the profit alone.
    for (Picture* coin : both(std::exchange(coinCost, {}))) coin->remove();
    hide_panes();
}

void CoinArea::move_living_coin(bool anime) {
    hide_panes();
    cue("p37", anime);
    close_up(kept_, 0, anime);
}

void CoinArea::set_living_coin(bool anime) {
    // The pace follows the coins of sikatu, but the loop stops at layout_.living. With 20 and 15
    // of them, coins turn every 0.1 s, the last at 1.4 s, and the closing sound still comes at 2
    // s.
    const double step = cost_coinSpeed / std::max(1, CoinLayout::coins_for(accounts_.sikatu));
    show_household_pane(Step::living);
    cue("p35", anime);
    for (int c = 0; c < layout_.living; ++c) {
        later(c * step, anime, [coin = kept_.at(static_cast<std::size_t>(c))] { coin->show(kLiving); });
    }
    later(cost_coinSpeed, anime, [this, anime] { cue("p20", anime); });
}

void CoinArea::drop_living_coin(bool anime) {
    // basket_ is in the parent's coordinates and was set by show_household_pane(), while coins are
    // placed in this area's own, so it is mapped back through the inverse.
    const Point basket = to_parent().inverse()(basket_);
    // What flies to the basket is a set of copies, so kept_ can be cut down at once. The highest
    // index leaves first: of 10 coins, number 9 starts after 0.03 s and number 0 after 0.3 s.
    for (int c = 0; anime && c < layout_.living; ++c) {
        add_coin(CoinLayout::spot(0, c), kLiving)
            .tween({.x = basket.x, .y = basket.y, .alpha = 0.3, .visible = false}, seconds(dropSpeed),
                   {.delay = seconds(0.3 * (layout_.living - c) / layout_.living)});
    }
    remove_first(kept_, layout_.living);
    if (accounts_.remaining() > 0) cue("p36", anime);
    settle(kept_, layout_.living, anime);
    later(moveSpeed, anime, [this] { show_household_pane(Step::remaining); });
}

void CoinArea::set_saving_anime(bool anime, const Action& fallen) {
    // By the amount and not by the coins, so that savings fall three times as fast as income.
    const double step = income_coinSpeed / std::max(1.0, accounts_.chokin);
    show_household_pane(Step::savings);
    cue("p38", anime);
    for (int c = 0; c < layout_.savings; ++c) {
        Picture& coin = *kept_.emplace_back(&add_coin(CoinLayout::spot(layout_.savings_column, c), kGold));
        if (anime) fall_in(coin, c * step);
    }
    // A rebuild stops here, so `fallen` is called only when the coins are seen to fall.
    if (!anime) return;
    later(layout_.savings * step, anime, [this, fallen] {
        sound("p20");
        fallen();
    });
}

void CoinArea::set_saving_move_anime(bool anime) {
    cue("p37", anime);
    // Looking back after the household shop, more than the old savings may have been spent.
    if (accounts_.chokin < 0) set_end_money(accounts_.new_money());
    close_up(kept_, 0, anime);
}

// Takes coins from the end of the run and never adds any: if `money` is worth as many coins as are
// kept, or more, nothing changes.
void CoinArea::set_end_money(int money) {
    while (std::ssize(kept_) > CoinLayout::coins_for(money)) {
        kept_.back()->remove();
        kept_.pop_back();
    }
}

void CoinArea::rebuild(Step step) {
    remove_all();
    set_income_anime(false);
    if (step == Step::income) return;
    for (std::size_t v = 0; v < 2; ++v) {
        set_cost_anime(v, false);
        set_cost_move_anime(v, false);
    }
    if (step == Step::cost) return;
    set_profit_move_anime(false);
    if (step == Step::profit) return;
    set_cost_fadeout_anime();
    move_living_coin(false);
    set_living_coin(false);
    if (step == Step::living) return;
    drop_living_coin(false);
    if (step == Step::remaining) return;
    set_saving_anime(false);
    set_saving_move_anime(false);
}

void CoinArea::hide_panes() {
    // The panes, slip and page picture are the parent's children, so remove_children() does not
    // reach them and they have to be hidden by hand.
    for (CoinPane* pane : {&income_pane, &cost_pane, &profit_pane, &household_pane}) pane->visible = false;
    sum_slip.visible = page_art.visible = page_plate.visible = false;
}

void CoinArea::show_page_art(Step step) {
    // The income's columns reach furthest of the farm's, and its pane beyond them.
    const double right = to_parent()(CoinLayout::spot(layout_.income_end(), 0)).x + kPaneMargin;
    page_plate.visible = false;
    show_page_art(look_of(step).art, {right, kSumTop + SumSlip::kSize.h / 2});
}

void CoinArea::show_page_art(std::string_view art, Point left_middle) {
    constexpr double kLeast = 300;
    const double room = kPageRight - left_middle.x;
    page_art.show(art);
    // From a left edge of 1000 the room is 566 and the centre 1283. The position is set even when
    // the picture stays hidden, because show_household_pane() reads it for the basket.
    page_art.set(
        {.x = left_middle.x + room / 2, .y = left_middle.y, .scale = 1.5, .alpha = 0, .visible = room >= kLeast});
    if (page_art.visible) page_art.tween({.alpha = 1}, 300_ms);
}

void CoinArea::show_profit_pane() {
    const int first = layout_.income_column[0];
    enclose(profit_pane, Step::profit, first, first + CoinLayout::columns_for(layout_.profit));
}

void CoinArea::show_outcome() {
    show_profit_pane();
    const int costs = static_cast<int>(both(coinCost).size());
    if (costs == 0) return;
    enclose(cost_pane, Step::cost, 0, CoinLayout::columns_for(costs));
    // A rich season is drawn narrow, and the least width of a pane could reach the next one.
    const double limit = profit_pane.left() - kPaneMargin;
    // The cost pane is drawn again with its right edge 14 short of the profit pane, its left edge
    // unchanged.
    if (cost_pane.right() > limit) {
        cost_pane.enclose(Step::cost, cost_pane.left(), limit);
    }
    show_sum(profit_pane, Step::income);
}

void CoinArea::show_sum(const CoinPane& beside, Step first) {
    // Only where the page is left empty; else the step's picture stays there.
    const double room = kPageRight - beside.right();
    // The slip is centred in the room, so the extra 24 leaves at least 12 on either side.
    if (!beside.visible || room < SumSlip::kSize.w + 24) return;
    page_art.visible = false;
    sum_slip.write(accounts_, first);
    sum_slip.set({.x = beside.right() + (room - SumSlip::kSize.w) / 2, .y = kSumTop});
}

void CoinArea::remove_all() {
    hide_panes();
    remove_children();
    heap_ = &place("");
    coinIn = coinCost = vegIn = vegCost = {};
    kept_.clear();
}

Picture& CoinArea::add_coin(Point spot, std::string_view art) {
    return heap_->place<Picture>("coin", spot, art);
}

Picture& CoinArea::add_icon(std::size_t v, Point top_coin) {
    Picture& icon =
        heap_->place<Picture>("vegi", icon_spot(top_coin), crop_art(accounts_.crops.at(v).vegeNo), kIconScale);
    // The area squeezes widths alone, so the height is cut by the same factor and the icon keeps
    // its proportions.
    icon.scale_y *= scale_x;
    icon.set_layer(1);
    return icon;
}

Point CoinArea::icon_spot(Point top_coin) const {
    // One coin step above the top coin, then up by a column's width as drawn, which shrinks along
    // with the icon.
    return top_coin + Point{0, CoinLayout::addy - CoinLayout::addx * scale_x};
}

void CoinArea::close_up(const Coins& coins, int first_column, bool anime) {
    // The index runs on through the whole list, so gaps between crops and part-filled columns
    // disappear.
    for (int c = 0; Picture * coin : coins) move(*coin, CoinLayout::spot(first_column, c++), anime);
}

void CoinArea::cue(std::string_view effect, bool anime) const {
    if (anime) sound(effect);
}

void CoinArea::later(double delay, bool anime, Action action) {
    if (anime) {
        heap_->after(seconds(delay), std::move(action));
    } else {
        // Runs before later() returns, so callers must already have set up whatever the action
        // uses.
        action();
    }
}

void CoinArea::enclose(CoinPane& pane, Step step, int first_column, int end_column) {
    // Panes lie in the unscaled parent, so the left edge is mapped there and the width multiplied
    // by scale_x. A single cost column is still given 3.5 columns' width.
    const double left = to_parent()(CoinLayout::spot(first_column, 0)).x;
    const double least = step == Step::cost ? kLeastCostColumns : kLeastPaneColumns;
    const double width = std::max<double>(end_column - first_column, least) * CoinLayout::addx * scale_x;
    pane.enclose(step, left - kPaneMargin, left + width + kPaneMargin - 4);
}

void CoinArea::show_household_pane(Step step) {
    // The lit row of the ledger names the step and tells its total, and its picture stands on the page beside.
    const double width = std::max<double>(layout_.savings_end(), kLeastPaneColumns) * CoinLayout::addx * scale_x;
    // The width is taken from the savings' end at every step, so the frame keeps its size
    // throughout. It must be drawn before the picture, which is placed from its right edge.
    household_pane.surround(step, CoinLayout::st_x - kPaneMargin, CoinLayout::st_x + width + kPaneMargin);
    const bool empty_handed = step == Step::remaining && accounts_.remaining() <= 0;
    show_page_art(empty_handed ? "accounts/steps#nothing" : look_of(step).art, {household_pane.right(), kBasketY});
    basket_ = page_art.position();
    page_plate.style = BoxStyle{palette::kCream, kPlateRadius, look_of(step).color, 10};
    // Set back by the radius both ways, so that the plate's middle falls on the basket.
    page_plate.set({.x = basket_.x - kPlateRadius, .y = basket_.y - kPlateRadius, .visible = page_art.visible});
}

}  // namespace tefo
