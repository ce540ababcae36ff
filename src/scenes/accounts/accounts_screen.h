#pragma once

#include "scenes/accounts/coin_area.h"
#include "scenes/accounts/household_shop.h"
#include "scenes/accounts/ledger.h"
#include "ui/advice_panel.h"
#include "ui/comment_panel.h"
#include "ui/money_meter.h"
#include "ui/scene.h"

namespace tefo {

/// A season's accounts, counted out in coins. The first half is the farm's (income, cost, profit) and the second the
/// household's (living cost, remaining, savings); after each the player may look at any step again.
///
/// At the opening of a season the officer shows how it is done, and the bridge follows. At its close the farmer does
/// the counting, and the household shop and the season's end follow: those frames are in season_end.cpp.
class AccountsScreen final : public Scene {
public:
    explicit AccountsScreen(const Place& where);

private:
    void place_plates();
    void script_arrival();
    void script_farm();
    /// The two roads of the second half run alike, the closing one 100 frames after the opening one.
    void script_household(int first, const std::string& road);
    void script_shop();
    void script_first_season_end();
    void script_second_season_end();

    /// A line that holds the screen until the player clicks. The officer or the farmer explains.
    void explain(std::string_view pose, const Words& words);
    void tell(Figure& speaker, std::string_view pose, std::string_view face, const Words& words);
    Figure& farmer() const;

    StepTitle& title_of(Step step) const;
    void name_steps(Step first);
    void light_title(Step step);
    void write_share(Step step, std::size_t v);
    void load_meter(Step step);
    /// Opens the meter on a step's total at `frame`, and shuts it two frames on.
    void script_total(int frame, Step step);

    void offer_review(Step first, const std::string& suffix, const std::string& waiting_label);
    void review(Step step, const std::string& waiting_label);
    void end_review();
    void next_btn_inc_click();
    void next_btn_exp_click();

    void comment_on_profit();
    void celebrate();
    void use_ok_btn_click();
    void next_btn_click();
    void show_savings();

    const bool opening_ = accounts_open_the_season(game());
    /// The first season once more, for a newcomer to the course: the pictures are built at once.
    const bool looking_back_ = opening_ && game().shuukai == 2;
    const Accounts accounts_ = work_out_accounts(game(), data());

    static constexpr Point kLeftMark{100, 1250};
    static constexpr Point kRightMark{290, 1250};
    static constexpr double kFigureScale = 0.88;

    // The farmer and the officer of the opening, the farmer of the close, and the couple of the second half.
    Figure& man2_m = place<Figure>("man2_m", kLeftMark, cast::kFarmer, Facing::right, kFigureScale);
    Figure& man2 = place<Figure>("man2", kLeftMark, cast::kPartner, Facing::right, kFigureScale).in_the_wings();
    Figure& man_m = place<Figure>("man_m", kRightMark, "officer", Facing::right, kFigureScale);
    Figure& man3 = place<Figure>("man3", kRightMark, cast::kFarmer, Facing::right, kFigureScale);
    Figure& man = place<Figure>("man", opening_ ? kLeftMark : kRightMark, cast::kFarmer, Facing::right, kFigureScale);

    CoinArea& GArea = place<CoinArea>("GArea", {}, accounts_);
    std::array<StepTitle*, 3> titles_{&place<StepTitle>("title1", StepTitle::corner(0)),
                                      &place<StepTitle>("title2", StepTitle::corner(1)),
                                      &place<StepTitle>("title3", StepTitle::corner(2))};
    std::vector<Node*> review_buttons_;
    /// "lasttime" or "thistime".
    Node& period_ = place(opening_ ? "lasttime" : "thistime", {1606, 8});
    MoneyMeter& motiv = place<MoneyMeter>("motiv", MoneyMeter::kCorner);
    /// At the top, since the foot of the screen is the coins'.
    CommentPanel& com1 = place<CommentPanel>("com1", {14, -920}, CommentPanel::Variant::plain,
                                             _("Press a step on the left to see it again, or press NEXT."));
    HurryHint& item_sekashi = place<HurryHint>("item_sekashi", {}, com1);
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());

    // At the close of a season only.
    HouseholdShop* use_panel = nullptr;
    CommentPanel* next_ex = nullptr;
};

}  // namespace tefo
