/*
 * Runs the planting game as one timeline: explanation, demonstration, play against the clock and
 * result. The constructor places the parts first, because the scripts take references to them
 * while they are being written, and then lays out the frames. The field judges each press, the bar
 * shows the misses, and the clock ends the play by jumping to "game_end". set_skill then reads the
 * field's work, records the result and shows it, before the button to the next scene is offered.
 */
#include "scenes/production/planting_game.h"

#include "core/numbers.h"
#include "platform/log.h"
#include "scenes/production/chapter.h"
#include "scenes/production/operation_bar.h"
#include "scenes/production/planting_boards.h"
#include "scenes/production/planting_field.h"
#include "scenes/production/stop_watch.h"
#include "stage/palette.h"
#include "ui/buttons.h"
#include "ui/crops.h"
#include "ui/figure.h"
#include "ui/help.h"
#include "ui/motivation_meter.h"
#include "ui/owned_inputs.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {

PlantingGame::PlantingGame(const Place& where) : Scene{where, "planting-field"} {
    const std::optional<PlantingFigures> figures = planting_figures(vegeNo);
    // A crop without planting figures skips the game. The pointers to the parts stay null here, so
    // no script that uses them may be added on this path.
    if (!figures) {
        at(1).tplay(1);
        at(2).run([this] { cut_to(SceneLabel::p1_16_0); });
        return;
    }
    log::trace(fmt::format("init = {}", vegeNo));
    place_parts(*figures);
    script_explanation(*figures);
    script_play();
    script_result();
}

void PlantingGame::place_parts(PlantingFigures figures) {
    Panel& title = place<Panel>("", {270, 12}, Size{1070, 104}, Panel::Border::sides);
    title.place<Picture>("sasie", {60, 4}, crop_art(vegeNo), 0.32);
    const bool thinning = figures.method == PlantingMethod::thinning;
    title.place<Text>("plant_title", {160, 0}, Size{760, 104},
                      filled(thinning ? _("Thinning: {}") : _("Planting: {}"), crop_name(vegeNo).str()),
                      TextStyle{.size = 56, .weight = Weight::heavy});
    watch = &place<StopWatch>("watch", {146, 290});
    cast_all = &place<Figure>("cast_all", {146, 1040}, cast::kFarmer, Facing::right, 0.76);
    hatake = &place("hatake").place<PlantingField>("hatake", {}, vegeNo, figures);
    btn_all = &place<OperationBar>("btn_all", {940, 966}, figures);
    // The field knows nothing of the bar, so the scene passes each step of the demonstration on to
    // it.
    hatake->on_demo_step = [this](Operation operation) { btn_all->demonstrate(operation); };
    title.bring_to_front();
    // An empty holder, which show_board fills and clears. Nothing else should be placed in it, as
    // it would go with the next board.
    boards = &place("");
    place<TypePlate>("type_name", TypePlate::kCorner);
    place<OwnedInputs>("own_icon", OwnedInputs::kCorner);
    motiva = &place_meter();

    HelpBoard& help_board = place<HelpBoard>("help_board");
    help_board.add_page(_("Working the field"),
                        {{operation_art(operations_of(figures.method).front()),
                          _("Press the buttons in the order of the work, from left to right.")},
                         {operation_art(Operation::space),
                          filled(_("Press Measure {} times to reach the next place."), figures.space_cu_max())},
                         {"production/planting#watch", _("Keep going until time is up. The clock is running now!")}});
    help_btn = &place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
}

template <class Board, class... Args>
Board& PlantingGame::show_board(std::string_view name, Args&&... args) {
    // Destroys the board before it, so a reference that an earlier call returned must not be used
    // after this.
    boards->remove_children();
    Board& board = boards->place<Board>(name, {}, std::forward<Args>(args)...);
    // A sheet over the field, which hides its row numbers on purpose.
    board.veils = true;
    board.set({.y = 50, .alpha = 0});
    board.tween({.y = 0, .alpha = 1}, Easing::HIDE_DURATION);
    return board;
}

void PlantingGame::show_notice(const Words& words) {
    // Both notices are about the clock, so the clock heads them.
    Panel& sheet = show_board<Node>("notice").place<Panel>("", {420, 340}, Size{1140, 300});
    sheet.place<Picture>("", {170, 164}, "production/planting#watch", 0.9);
    sheet.place<Text>("text", {320, 50}, Size{780, 230}, words,
                      TextStyle{.size = 62, .align = Align::left, .weight = Weight::heavy});
}

void PlantingGame::script_explanation(PlantingFigures figures) {
    StateButton& demo_btn = place<StateButton>("demo_btn", button::kNextCorner, ButtonLook{_("WATCH")});
    StateButton& start_btn = place<StateButton>("start_btn", button::kNextCorner, ButtonLook{_("START")});
    at(1).aplay(3).hide(*btn_all);
    at(4).run([this] { show_board<StartExplanation>("ex1", vegeNo); });
    at(5).aplay(10).sound("p60").offer(demo_btn, "p1", "in2");
    at(7).astop();

    // The bar appears together with the board that explains it, and in time for the demonstration
    // on frame 13.
    at(9, "in2").aplay(10).show(*btn_all).pose(*cast_all, "pose7").run([this, figures] {
        show_board<ExplanationPanel>("ex_panel", figures);
    });
    // START is offered before the demonstration begins. Pressed early, it jumps past frame 13, and
    // the demonstration is never started.
    at(10).send(demo_btn, "off").offer(start_btn, [this, &start_btn] {
        sound("p1");
        start_btn.go_to("off");
        // Takes the field out of its loop, or the demonstration would go on pressing operations
        // during the play.
        hatake->go_to("taiki");
        go_to(plants_alone(game()) ? "atent" : "act1");
    });
    at(12).aplay(3);
    at(13).send(*hatake, "demo");
    at(14).aplay(10);
    at(25).astop();
}

void PlantingGame::script_play() {
    // Gives bare beds, cleared counts and a full clock. A farmer who plants alone passes both
    // frames that run it, 28 behind the notice and 32 at the start, and the second run finds
    // nothing changed by play.
    const auto set_up = [this] {
        // The meter that the player may have opened during the explanation would cover the field.
        motiva->go_to("taiki");
        hatake->init_game(false);
        watch->wind(planting_time_limit(game()));
    };
    // The 30 seconds are only words here. The clock takes its time from planting_time_limit, so
    // the two must be kept in step.
    at(27, "atent").aplay(3).run([this] { show_notice(_("Working alone, you have only 30 seconds.")); });
    at(28).aplay(30).run(set_up);
    // Both routes meet here: "atent" plays on into this frame, and others jump straight to it.
    // Clearing the boards takes away the notice or the explanation.
    at(31, "act1").tplay(1).send(*help_btn, "on").run([this] { boards->remove_children(); });
    at(32).aplay(10).run(set_up).music("p6").pose(*cast_all, "pose3", "f3").run([this] {
        // The timer starts only after set_up has wound the clock, in the order in which the calls
        // stand on this frame.
        watch->start_timer([this] { go_to("game_end"); });
    });
    at(33).run([this] {
        // From here on the buttons act. The outcome comes back from the field at once, so the bar
        // shakes the very button that was pressed.
        btn_all->arm([this](Operation operation) {
            if (hatake->operate(operation) == PlantingWork::Outcome::miss) btn_all->shake(operation);
        });
    });
    at(39).astop();
}

void PlantingGame::script_result() {
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    // The bar goes away at the start of the ending, and the work is judged four frames later.
    at(41, "game_end").aplay(10).hide(*btn_all).music("taiki").sound("p61").send(*help_btn, "off");
    at(41).run([this] { show_notice(_("Time is up!")); });
    // The result is recorded before the button appears, so the player cannot leave without it.
    at(45).run([this] { set_skill(); }).offer(next_btn, "p42", "next_v1");
    at(48).astop();
    at(50, "next_v1").aplay(3);
    at(51).aplay(10);
    at(52).run_meter();
    at(60).aplay(10);
    at(62).leave_for(SceneLabel::p1_16_0, "w01_16_00");
    at(66).astop();
}

void PlantingGame::set_skill() {
    // A reference to the field's live work, read here after the play has ended.
    const PlantingWork& work = hatake->work();
    const int sakuzuke_max = whole(data().crop(vegeNo).sakuzuke);
    const PlantingResult result = judge_planting(work.ok_count, work.miss_count, sakuzuke_max);
    log::trace(fmt::format("sakuzuke_max = {}, ok_count = {}, miss_count = {}, sakuzuke_point = {}", sakuzuke_max,
                           work.ok_count, work.miss_count, result.sakuzuke_point));
    record_planting(game(), result);
    show_board<PlantingResultPanel>("end_com", vegeNo, work, result);
    // Grade 1 gets one pose and face, and grades 2 and 3 share the other.
    cast_all->pose(result.grade == 1 ? "pose8" : "pose9", result.grade == 1 ? "f11" : "f7");
}

void add_planting_game(SceneTable& table) {
    table.add<PlantingGame>(SceneLabel::p1_17_1);
}

}  // namespace tefo
