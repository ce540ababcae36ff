/*
 * Plays the accounts as a timeline of numbered frames: first the farm's income, cost and profit,
 * then the family's living cost, remainder and savings. The constructor places the plates and
 * writes the whole script, while the lambdas in it run later, when their frame is reached.
 * `opening_` picks one of two roads through the second half, and `looking_back_` skips the
 * counting. Each half ends at a stop where the player may review its three steps, and the next
 * button then jumps to a label further on. Three titles serve all six steps, so they are renamed
 * between the halves.
 */
#include "scenes/accounts/accounts_screen.h"

#include "scenes/accounts/chapter.h"
#include "scenes/accounts/narration.h"
#include "ui/owned_inputs.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

/// The rate while the money meter shows a total.
constexpr int motiv_time = 22;

// Six steps share three rows: income and living are in row 0, cost and remaining in row 1, profit
// and savings in row 2. This relies on the steps being numbered from 0 in that order.
std::size_t row_of(Step step) {
    return static_cast<std::size_t>(step) % 3;
}

// Living is step 3, so two rows further is 5, the savings. Nothing checks the range: `first`
// should be income or living, the two that begin a group of three.
Step step_after(Step first, std::size_t rows) {
    return static_cast<Step>(static_cast<std::size_t>(first) + rows);
}

// Built hidden and at scale 0, so that the script can slide it open. The screen keeps the node;
// the reference is for the script to move it.
Node& place_big_title(Node& screen, const Words& words) {
    Node& title = screen.place("title_big", kStage.centre());
    title.set_layer(layer::kBubble);
    title.set({.scale = 0, .visible = false});
    title.place<Panel>("", {560, 300}, Size{1010, 520}, Panel::Border::sides);
    title.place<Picture>("", {1065, 470}, "accounts/steps#book", 1.4);
    title.place<Text>("tit", {620, 620}, Size{890, 170}, words, heading_style(80));
    return title;
}

}  // namespace

AccountsScreen::AccountsScreen(const Place& where) : Scene{where, "accounts"} {
    for (Figure* figure : {&man2_m, &man2, &man_m, &man3, &man}) figure->slides = true;
    GArea.bring_to_front();
    // `man` is hidden in the farm half and shown when the household half begins. By then the rows
    // name other steps, and a crop's cost must not be written beside what remains.
    GArea.on_counted = [this](Step step, std::size_t v) {
        if (!man.visible) write_share(step, v);
    };
    item_sekashi.bring_to_front();
    place_plates();
    name_steps(Step::income);

    script_arrival();
    script_farm();
    if (opening_) {
        script_household(147, "1");
        // `next_btn_exp_click` jumps here, back from the higher frames of the household half, to
        // leave for the next scene.
        at(133, "next_v1").aplay(10).face(man, "f2").music("taiki");
        at(136).run([this] { cut_to(SceneLabel::p1_8_3); });
    } else {
        script_household(247, "2");
        script_shop();
        // `shuukai` is read while the scene is built, so changing it later does not switch to the
        // other ending.
        game().shuukai == 2 ? script_first_season_end() : script_second_season_end();
    }
}

void AccountsScreen::place_plates() {
    constexpr Size kPeriod{296, 112};
    // `looking_back_` changes the words only on the opening road; otherwise the plate names this
    // season.
    const Words period = !opening_ ? _("This season") : looking_back_ ? _("Last season") : _("Last year");
    period_.place<Box>("", {}, kPeriod, BoxStyle{palette::kPlum, 30, palette::kCream, 5});
    period_.place<Text>("tit", {12, 4}, Size{kPeriod.w - 24, kPeriod.h - 8}, period,
                        TextStyle{.size = 40, .color = palette::kCream});
    place<TypePlate>("type_name", TypePlate::kCorner);
    place<OwnedInputs>("own_icon", OwnedInputs::kCorner);

    Node& key = place("coin_key", {1606, 808});
    key.place<Box>("", {}, Size{296, 84}, BoxStyle{palette::kCream, 30});
    key.place<Picture>("", {14, 44}, "accounts/coins#gold");
    // The price on the key comes from `coin_rate`, but the speeches at frame 9 say it in words, so
    // the two must change together.
    key.place<Text>("nm", {82, 8}, Size{208, 68}, "= " + filled(_("{} tefo"), CoinLayout::coin_rate),
                    TextStyle{.size = 38});
    place_harvests(*this, accounts_);
}

// Two entrances, `in1` with a big title and `in2` without, meet at the label `income`.
void AccountsScreen::script_arrival() {
    // The figures shown here must match those that `farmer` and `explain` pick before frame 147,
    // or a hidden one would be asked to speak.
    at(1).aplay(3).hide(man).run([this] {
        if (!opening_ && game().shuukai == 2) game().route_type1 = game().route_type;
        man3.visible = !opening_;
        man_m.visible = man2_m.visible = opening_;
    });
    at(2).jump(opening_ ? "in1" : "in2");
    if (opening_) {
        Node& title_big =
            place_big_title(*this, looking_back_ ? _("Last season's accounts") : _("Last year's accounts"));
        // The label `in1` exists only on the opening road, so the jump at frame 2 has to test the
        // same flag.
        at(3, "in1").aplay(30).slide(title_big, {.x = 0, .y = 0, .scale = 1, .visible = true}).sound("p71");
        // Jumps over frame 7, which belongs to the other entrance.
        at(6).slide(title_big, {.alpha = 0, .visible = false}, Easing::HIDE_DURATION).jump("income");
    }
    at(7, "in2").aplay(10);
    at(8, "income");
    at(9).aplay(30).pose(man2_m, "pose4").run([this] {
        if (looking_back_)
            return explain("pose6", _("Let us look at your first season again, this time as a business."));
        if (opening_) return explain("pose6", _("Let us count last year's money together. Each coin is 3 tefo."));
        explain("pose2", _("The harvest is sold. Time to count! Each coin is 3 tefo."));
    });
    // The accounts are booked on every road, before the branch. Looking back then passes over
    // frames 15 to 78, where income and cost are counted out.
    at(12).aplay(10).run([this] {
        book_accounts(game(), data(), accounts_);
        if (looking_back_) go_to("profit");
    });
}

// Every step has the same beat: its title lights up with a speech, the coins move, and
// `script_total` shows the sum. The next step must start after the two extra frames that
// `script_total` uses.
void AccountsScreen::script_farm() {
    at(15).aplay(30).run([this] {
        light_title(Step::income);
        explain("pose6", _("First, the income: all that the buyers paid for the two crops."));
    });
    at(17).aplay(10).run([this] { GArea.set_income_anime(true); });
    script_total(43, Step::income);

    at(46).aplay(30).run([this] {
        light_title(Step::cost);
        explain("pose5", _("Now take out the costs, in red: seed, other inputs and labour."));
    });
    // One crop after the other: crop 0 has its costs at frames 48 and 56, crop 1 at 63 and 71.
    at(48).aplay(10).run([this] { GArea.set_cost_anime(0, true); });
    at(56).run([this] { GArea.set_cost_move_anime(0, true); });
    at(63).run([this] { GArea.set_cost_anime(1, true); });
    at(71).run([this] { GArea.set_cost_move_anime(1, true); });
    script_total(78, Step::cost);

    at(81, "profit").aplay(30).run([this] {
        light_title(Step::profit);
        explain("pose1b", _("Take the costs from the income, and what is left is the profit."));
    });
    // Looking back, no coins were counted out that could move, so the area is built directly as it
    // stands at the profit.
    at(83).aplay(looking_back_ ? 2 : 10).run([this] {
        looking_back_ ? GArea.rebuild(Step::profit) : GArea.set_profit_move_anime(true);
    });
    // The shares appear along with the rebuilt coins at 83 when looking back, or at 90, once the
    // moving coins have had their time.
    at(looking_back_ ? 83 : 90).run([this] {
        write_share(Step::profit, 0);
        write_share(Step::profit, 1);
    });
    script_total(92, Step::profit);
    at(97).jump(opening_ ? "uke0" : "account");

    at(98, opening_ ? "uke0" : "account").aplay(10);
    at(99).aplay(30).pose(man_m, "taiki").run([this] {
        if (opening_)
            return tell(farmer(), "pose7", "f10", _("So the money from the buyers was not all ours to keep!"));
        // Breaking even counts as a loss here: a profit of 0 gets the sad speech.
        if (accounts_.profit() <= 0) return tell(farmer(), "pose8", "f12", _("The costs have eaten every coin."));
        tell(farmer(), "pose5", "f2", _("Now I know what each crop really earned."));
    });
    // Unlike the calls inside the lambdas, this `farmer()` is asked while the script is being
    // written, not when frame 103 plays.
    at(103).aplay(10).pose(farmer(), "taiki", "f1");
    at(104).run([this] {
        GArea.show_outcome();
        offer_review(Step::income, "", "next_j");
    });
    at(105).send(com1, "on");
    at(107).send(item_sekashi, "on");
    at(115, "next_j").aplay(10).offer(next_btn, [this] { next_btn_inc_click(); });
    // The timeline rests here. A review returns to `next_j`, and only the next button leads on to
    // the household half.
    at(118).astop();
}

// Writes the second half for either road. With `first` at 147 the shift is 0; with 247 it is 100,
// so the living total written as 160 plays at 260. The digit in `road` keeps the labels apart, as
// in `exp11` and `exp21`, to which `next_btn_inc_click` jumps.
void AccountsScreen::script_household(int first, const std::string& road) {
    // The frames below are numbered as on the opening road.
    const int on = first - 147;
    const std::string savings_label = "exp" + road + "3";
    // Poses the farmer and the partner together. On the opening road the partner is left out and
    // `partners` goes unused.
    const auto couple = [this, on](int frame, std::string_view pose, std::string_view face, std::string_view partners) {
        at(on + frame).pose(man, pose, face);
        if (!opening_) at(on + frame).pose(man2, pose, partners);
    };

    // The turning point between the halves: the three titles take their new names, and showing
    // `man` stops the crop shares. Looking back goes straight to `skip`, past the living cost and
    // the remainder.
    at(on + 147, "exp" + road + "1").aplay(10).hide(period_).hide(man3).hide(man2_m).show(man).run([this] {
        name_steps(Step::living);
        if (!looking_back_) return GArea.set_cost_fadeout_anime();
        next_btn.go_to("off");
        go_to("skip");
    });
    couple(147, "in", "f2", "f2");
    at(on + 148).send(next_btn, "off");
    at(on + 150).run([this] { GArea.show_profit_pane(); });

    at(on + 151).aplay(30).run([this] {
        light_title(Step::living);
        explain("pose5", _("A family must eat, too. The living cost is paid out of the profit."));
    });
    at(on + 155).aplay(10).run([this] { GArea.move_living_coin(true); });
    couple(155, "pose4", "f4", "f8");
    at(on + 157).aplay(30).run([this] { GArea.set_living_coin(true); });
    script_total(on + 160, Step::living);
    at(on + 162).aplay(15);

    at(on + 163).aplay(30).run([this] {
        light_title(Step::remaining);
        explain("pose6", _("The purple coins go on food and the home. What remains?"));
    });
    at(on + 167).aplay(30).run([this] { GArea.drop_living_coin(true); });
    couple(167, "pose4", "f4", "f8");
    at(on + 168).aplay(5);
    // Written out instead of calling `script_total`, which would put the title out together with
    // the meter at 171. Here the title stays lit until 174.
    at(on + 169).aplay(motiv_time).run([this] { load_meter(Step::remaining); }).send(motiv, "on");
    if (accounts_.remaining() < 0) couple(170, "in", "f14", "f14");
    at(on + 171).aplay(10).send(motiv, "off");
    at(on + 174).send(title_of(Step::remaining), "off");

    at(on + 175, "skip").aplay(30).run([this] {
        light_title(Step::savings);
        if (looking_back_)
            return explain("pose6", _("The family lived on that profit and its savings. See what is left today."));
        // A remainder of exactly 0 is not a shortfall, so it gets the cheerful speech.
        if (accounts_.remaining() >= 0) return explain("pose6", _("Whatever remains is added to the savings."));
        tell(opening_ ? man_m : man, "pose6", "f14",
             _("The profit was not enough. The rest must come out of the savings."));
    });
    // Both targets are built from `road` and must match the labels given at frames 180 and 190.
    at(on + 179).aplay(10).jump(accounts_.in_debt() ? "gameover" + road : savings_label);

    at(on + 180, "gameover" + road).aplay(10).run([this] { load_meter(Step::savings); });
    at(on + 180).send(motiv, "over2").music("taiki");
    at(on + 183).aplay(30).run([this] { end_game("c1", 4000_ms); });
    couple(183, "pose8", "f12", "f12");
    // The losing road ends here: no next button is offered, and `end_game` takes over.
    at(on + 188).astop();

    // The label is captured by value because the lambda runs long after this method has returned.
    // The saving coins report when they are done, and that jumps ahead to frame 210; looking back
    // has no coins to wait for.
    at(on + 190, savings_label).aplay(10).run([this, fallen = savings_label + "j"] {
        if (looking_back_) return go_to(fallen);
        GArea.set_saving_anime(true, [this, fallen] { go_to(fallen); });
    });
    at(on + 210, savings_label + "j").aplay(10);
    at(on + 212).aplay(looking_back_ ? 2 : 10).run([this] {
        if (!looking_back_) return GArea.set_saving_move_anime(true);
        GArea.rebuild(Step::savings);
        // Looking back skipped the frames in which `load_meter` writes these two totals, so they
        // are filled in here. The savings follow at frame 220 as usual.
        for (const Step step : {Step::living, Step::remaining}) title_of(step).write_total(total_of(step, accounts_));
    });
    script_total(on + 220, Step::savings);
    at(on + 223).aplay(30).pose(man_m, "taiki").run([this] {
        tell(man, "pose5", "f2",
             opening_ ? _("So this is the money we have for the new season.")
                      : _("And this is all the money we have now."));
    });
    at(on + 226).aplay(3);
    couple(226, "taiki", "f2", "f2");

    // `review` returns to this label after each look, so it must be the one that offers the next
    // button at frame 240.
    const std::string waiting_label = opening_ ? "btn2" : "btn3";
    at(on + 229).aplay(10).run(
        [this, waiting_label] { offer_review(Step::living, opening_ ? "" : "2", waiting_label); });
    at(on + 230).send(com1, "on").music("taiki");
    at(on + 232).send(item_sekashi, "on");
    at(on + 240, waiting_label).aplay(3).offer(next_btn, [this] { next_btn_exp_click(); });
    at(on + 243).astop();
}

void AccountsScreen::explain(std::string_view pose, const Words& words) {
    tell(opening_ ? man_m : farmer(), pose, "f2", words);
}

// Takes the pose, the voice and the name from the figure that `or_else` gives, which may not be
// the one asked for. Anyone but `man2` and `man_m` is named as the farmer, `man2_m` included.
void AccountsScreen::tell(Figure& speaker, std::string_view pose, std::string_view face, const Words& words) {
    Figure& teller = speaker.or_else(man);
    teller.pose(pose, face);
    teller.talk_for(words);
    std::string_view who = cast::farmer_of(game().farmers_type);
    if (&teller == &man2) who = cast::partner_of(game().farmers_type);
    if (&teller == &man_m) who = "officer";
    auto& line = place<Narration>("fuki", {}, who, words);
    // The scene owns the line, so the reference is still good when the click comes and removes it.
    wait_for_click(line, [&line] { line.remove(); });
}

// Follows the frame, because other figures play the farmer in each half. At frame 99 it is
// `man2_m` on the opening road and `man3` otherwise; from 147 on, which takes in the road that
// starts at 247, it is `man`.
Figure& AccountsScreen::farmer() const {
    if (frame() >= 147) return man;
    return opening_ ? man2_m : man3;
}

// Cost and remaining give the same title, so ask only for steps of the half that is playing.
StepTitle& AccountsScreen::title_of(Step step) const {
    return *titles_.at(row_of(step));
}

void AccountsScreen::name_steps(Step first) {
    for (std::size_t row = 0; row < titles_.size(); ++row) titles_.at(row)->name_step(step_after(first, row));
}

void AccountsScreen::light_title(Step step) {
    after(500_ms, [this, step] { title_of(step).go_to("on"); });
}

// For the farm steps only: whatever is neither income nor cost is written as profit. `v` is the
// crop's index, and `at` throws if there is no such crop.
void AccountsScreen::write_share(Step step, std::size_t v) {
    const CropAccount& crop = accounts_.crops.at(v);
    const double amount = step == Step::income ? crop.income : step == Step::cost ? crop.cost : crop.profit();
    title_of(step).write_share(v, crop.vegeNo, amount);
}

// Fills the meter without showing it; callers switch `motiv` on afterwards. Household steps also
// get their total beside the title, where the farm steps have a share for each crop.
void AccountsScreen::load_meter(Step step) {
    motiv.str = data().text(look_of(step).caption);
    motiv.coin = total_of(step, accounts_);
    if (step >= Step::living) title_of(step).write_total(motiv.coin);
}

// Takes up two frames beyond `frame`: a total at 43 is cleared at 45, just before the costs begin
// at 46. The title must have been lit earlier, as this only puts it out.
void AccountsScreen::script_total(int frame, Step step) {
    at(frame).aplay(motiv_time).run([this, step] { load_meter(step); }).send(motiv, "on");
    at(frame + 2).aplay(10).send(motiv, "off").send(title_of(step), "off");
}

// Places one button per row for the three steps from `first`. Names go by step, not by row: living
// with the suffix `2` becomes `living_btn2`.
void AccountsScreen::offer_review(Step first, const std::string& suffix, const std::string& waiting_label) {
    static constexpr std::array kNames{"income_btn", "cost_btn",      "profit_btn",
                                       "living_btn", "remaining_btn", "savings_btn"};
    for (std::size_t row = 0; row < titles_.size(); ++row) {
        const Step step = step_after(first, row);
        review_buttons_.push_back(&place_review_button(*this, kNames.at(static_cast<std::size_t>(step)) + suffix, step,
                                                       row,
                                                       [this, step, waiting_label] { review(step, waiting_label); }));
    }
    // The new buttons were placed after it and would otherwise cover it.
    item_sekashi.bring_to_front();
}

// Shows a step as it ended, without replaying its coins: the area is rebuilt, one title is lit and
// the meter reloaded. Going back to the waiting label leaves the player free to review another
// step or go on.
void AccountsScreen::review(Step step, const std::string& waiting_label) {
    sound("p4");
    for (StepTitle* title : titles_) title->go_to(title == &title_of(step) ? "on" : "off");
    item_sekashi.go_to("sekashi");
    com1.go_to("off");
    GArea.rebuild(step);
    load_meter(step);
    after(500_ms, [this] { motiv.go_to("on0"); });
    go_to(waiting_label);
}

void AccountsScreen::end_review() {
    // The list is emptied as it is read, so the household half starts with none of the farm's
    // buttons and no button is removed twice.
    for (Node* button : std::exchange(review_buttons_, {})) button->remove();
    for (StepTitle* title : titles_) title->go_to("off");
    item_sekashi.go_to("taiki");
    com1.go_to("off");
    motiv.go_to("taiki");
}

void AccountsScreen::next_btn_inc_click() {
    sound("p42");
    end_review();
    // The last review may have left the coins at income or cost, while the household half starts
    // from the profit.
    GArea.rebuild(Step::profit);
    next_btn.go_to("over");
    go_to(opening_ ? "exp11" : "exp21");
}

void AccountsScreen::next_btn_exp_click() {
    sound("p1");
    end_review();
    // The game's money changes only here, on leaving the accounts. It is replaced by the new
    // total, not added to.
    game().money = accounts_.new_money();
    // Whichever step was looked at last, it is the savings that the shop spends from.
    GArea.rebuild(Step::savings);
    next_btn.go_to(opening_ ? "over" : "off");
    // `next_v1` is written on the opening road only, so this has to test the same flag as the
    // constructor.
    go_to(opening_ ? "next_v1" : "uke2");
}

void add_accounts_screen(SceneTable& table) {
    table.add<AccountsScreen>(SceneLabel::p1_8_1);
}

}  // namespace tefo
