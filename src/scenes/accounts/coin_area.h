#pragma once

#include <vector>

#include "core/rules/coin_layout.h"
#include "scenes/accounts/coin_pane.h"

namespace tefo {

/// The accounts as columns of coins: the income falls in, the costs turn red and leave it, the profit closes up, the
/// living cost goes, and the savings join what remains. A rich season is drawn narrower, so that it fits the stage.
///
/// Each operation carries on from the one before it. With `anime` false it is done at once, and in silence.
class CoinArea final : public Widget {
public:
    /// The panes are placed in the same parent, behind the coins.
    CoinArea(const Place& place, const Accounts& accounts);

    /// Called when a crop's coins of the income or of the cost are all there.
    std::function<void(Step, std::size_t v)> on_counted;

    void set_income_anime(bool anime);
    void set_cost_anime(std::size_t v, bool anime);
    void set_cost_move_anime(std::size_t v, bool anime);
    /// Closes up the costs, and the profit, each into one run of columns without crops.
    void set_profit_move_anime(bool anime);
    void set_cost_fadeout_anime();
    void move_living_coin(bool anime);
    void set_living_coin(bool anime);
    void drop_living_coin(bool anime);
    /// `fallen` is called just after the last coin has begun to fall.
    void set_saving_anime(bool anime, const Action& fallen = {});
    void set_saving_move_anime(bool anime);
    /// Leaves only the coins of `money`.
    void set_end_money(int money);

    /// Builds the picture from nothing, as it stands at the end of a step.
    void rebuild(Step step);
    void hide_panes();
    void show_profit_pane();
    /// Heads both runs that the income has become: the costs and the profit.
    void show_outcome();

private:
    using Coins = std::vector<Picture*>;

    void remove_all();
    Picture& add_coin(Point spot, std::string_view art);
    Picture& add_icon(std::size_t v, Point top_coin);
    Point icon_spot(Point top_coin) const;
    void close_up(const Coins& coins, int first_column, bool anime);
    void cue(std::string_view effect, bool anime) const;
    void later(double delay, bool anime, Action action);
    void enclose(CoinPane& pane, Step step, int first_column, int end_column);
    void show_household_pane(Step step);
    void show_sum(const CoinPane& beside, Step first);
    void show_page_art(Step step);
    /// Centred on the page right of `left_middle`, and shown where there is room.
    void show_page_art(std::string_view art, Point left_middle);

    const Accounts accounts_;
    const CoinLayout layout_;
    CoinPane& income_pane;
    CoinPane& cost_pane;
    CoinPane& profit_pane;
    CoinPane& household_pane;
    SumSlip& sum_slip;
    /// A round plate in the step's colour under the household step's picture, which fills the page beside the coins.
    Box& page_plate;
    /// The step's picture on the page beside the coins, while the farm's are counted and the page is otherwise bare,
    /// and throughout the household's.
    Picture& page_art;
    /// Holds the coins and their timers, so that a rebuild ends whatever was under way.
    Node* heap_ = nullptr;
    /// The middle of the household step's picture.
    Point basket_;

    // For each crop: its coins that are still income, its cost coins, and the icons over their columns.
    std::array<Coins, 2> coinIn;
    std::array<Coins, 2> coinCost;
    std::array<Coins, 2> vegIn;
    std::array<Coins, 2> vegCost;
    /// From the profit on, the coins that the household still has.
    Coins kept_;
};

}  // namespace tefo
