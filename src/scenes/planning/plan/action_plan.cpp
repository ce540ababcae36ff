/*
 * Shows the calendars of two crops side by side in time and lets the player step both through six
 * positions, then leave for the training or the shop. The constructor lays out a timeline of
 * frames: an explanation on the first visit, a stop at the first position, one short stretch per
 * position and two ways out. Taps only jump to a label, and the stretch found there slides the
 * calendars and then calls settle(), which prepares the next taps.
 */
#include "core/rules/action_plan.h"
#include "scenes/planning/chapter.h"
#include "scenes/planning/plan/calendar.h"
#include "scenes/planning/plan/crop_schedule.h"
#include "ui/comment_panel.h"
#include "ui/crops.h"
#include "ui/help.h"
#include "ui/scene.h"
#include "ui/tap_guard.h"

namespace tefo {
namespace {

constexpr int kPositions = 6;
constexpr Point kUpperCalendar{24, 142};
constexpr Point kLowerCalendar{24, 566};
constexpr Point kTrainingButton{806, 1000};
/// Once both crops are learnt, the closing remark takes the foot of the screen.
constexpr double kTrainingAgainY = 68;

std::string position_label(int position) {
    return "pos" + std::to_string(position);
}

// Serves both the opening panel and the help board, so the two agree. The phone setting changes
// only the picture of the second step, not its words.
std::vector<HelpBoard::Step> explanation(bool phone) {
    return {{"planning/tasks#plan", _("Each bar is a task. The harvest meets the month of the best price.")},
            {phone ? "planning/tasks#by-touch" : "planning/tasks#by-mouse",
             _("Press the right side to go on a month, the left side to go back.")},
            {"planning/tasks#planting", _("Then go to the field training, once for each crop.")}};
}

/// The calendars of the season's two crops, from which the player goes to the in-field training and on to the shop.
class ActionPlan final : public Scene {
    // The order of these members matters, as each initialiser reads earlier ones: the visits give
    // the crop, and the crop gives the lower calendar and the caption of the training button. A
    // stored count of 0 means not yet set; it is then filled from the credited visits and written
    // back to the game state.
    const int check_ptr = visits_credited(game());
    const int visits = game().training_vege_cu = game().training_vege_cu == 0 ? check_ptr : game().training_vege_cu;
    const int now_vege = crop_of_visit(game(), visits + 1);
    Calendar& other_crop = place<Calendar>("", kUpperCalendar, 1, crop_of_visit(game(), visits));
    Calendar& current_crop = place<Calendar>("", kLowerCalendar, 2, now_vege);
    Node& yaji = place("yaji", kLowerCalendar + Point{Calendar::kCursorX, 8});
    Text& yaji_caption = place_arrow();
    Pressable& tomei_1_btn = place_step_area("tomei_1_btn", -1);
    Pressable& tomei_2_btn = place_step_area("tomei_2_btn", 1);
    StateButton& click_btn = place<StateButton>("click_btn", kTrainingButton, training_look());
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    CommentPanel& com1 = place<CommentPanel>("com1", {}, CommentPanel::Variant::plain,
                                             _("You know how to grow both crops. Press NEXT to buy what you need."));
    HelpBoard& help_board = place<HelpBoard>("help_board");
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
    Explanation& ex = place<Explanation>("ex", {}, _("The action plan"), explanation(off().setup.phone));
    StateButton& panel_out_btn = place<StateButton>("panel_out_btn", Explanation::kButton, button::ok());

public:
    explicit ActionPlan(const Place& where) : Scene{where, "valley"} {
        place_meter();
        place_legend();
        help_board.add_page(_("The action plan"), explanation(off().setup.phone));
        // With 0 visits credited, a count of 0 opens with the explanation, 1 skips it, and 2 means
        // that both crops are trained, so the other button beckons.
        const bool trained = visits > check_ptr + 1;
        if (trained) click_btn.y = kTrainingAgainY;
        click_btn.beckons = !trained;
        next_btn.beckons = trained;
        if (trained) after(1000_ms, [this] { com1.go_to("on"); });

        at(1).aplay(3).hide(ex).hide(yaji);
        at(2).jump_if([this] { return visits > check_ptr; }, "in2");
        at(3).aplay(10).set(ex, {.alpha = 0, .visible = true}).slide(ex, {.alpha = 1});
        // The timeline stops at frame 8 until OK leads to "in2". Later visits jump there from
        // frame 2, so "in2" itself has to hide the panel.
        at(6).offer(panel_out_btn, "p16", "in2").sound("p56");
        at(8).astop();
        at(10, "in2").aplay(10).hide(ex).send(panel_out_btn, "off");
        at(11).send(help_btn, "on");
        at(12).aplay(10).offer(click_btn, "p42", "next_v0");
        if (visits > 0) at(12).offer(next_btn, "p42", "next_v1");
        at(15).astop().run([this] { settle(1); });
        for (int position = 1; position <= kPositions; ++position) {
            // Positions 1 to 6 start at frames 17, 22, 27, 32, 37 and 42, and each stops three
            // frames later. The last stop, 45, comes before the first exit at 52. Positions count
            // from 1 but calendar columns from 0, hence the - 1.
            const int frame = 12 + 5 * position;
            at(frame, position_label(position)).aplay(5).sound("p6").run([this, position] {
                other_crop.slide_to(position - 1);
                current_crop.slide_to(position - 1);
            });
            at(frame + 3).astop().run([this, position] { settle(position); });
        }
        at(52, "next_v1").aplay(3).send(help_btn, "off").hide(click_btn).run([this] { enabled = false; });
        at(60).leave_for(SceneLabel::p1_6_0, "w01_06_00");
        at(67, "next_v0").aplay(1).send(help_btn, "off").run([this] { enabled = false; });
        at(70).run([this] { cut_to(SceneLabel::p1_7_1); });
    }

private:
    ButtonLook training_look() const {
        return {filled(_("Field training: {}"), crop_name(now_vege).str()),
                {1000, 116},
                Tone::go,
                "ui/kit#glyph-sprout",
                true};
    }

    // Runs whenever the calendars come to rest. The arrow shows at the start and at the peak of
    // the lower crop: a peak column of 3 is met at position 4. If the peak is column 0, the
    // harvest caption wins over the starting one.
    void settle(int position) {
        const bool at_harvest = position - 1 == schedule_of(now_vege).peak_column;
        yaji.visible = position == 1 || at_harvest;
        yaji_caption.write(at_harvest ? _("Best price: harvest!") : _("Start here"));
        if (position == 1 || position == kPositions) sound("p57");
        arm(tomei_1_btn, position - 1);
        arm(tomei_2_btn, position + 1);
    }

    void arm(Pressable& area, int position) {
        // At position 1 the left area would lead to 0, and at 6 the right one to 7. Neither has a
        // frame, so that area is hidden.
        area.visible = position >= 1 && position <= kPositions;
        on_tap(area, cue_to("p6", position_label(position)));
    }

    /// Half of the calendars, with an arrow button to show that it can be pressed.
    Pressable& place_step_area(std::string_view name, int direction) {
        const double half = Calendar::kWindow.w / 2;
        const double reach = half - 60;
        const Point middle{kUpperCalendar.x + Calendar::kWindow.centre().x, kLowerCalendar.y - 40};
        Pressable& area = place<Pressable>(name, middle + Point{direction * reach, 0});
        // Quieter than the training button, which is the way on.
        ButtonLook look = direction < 0 ? button::left() : button::right();
        look.tone = Tone::calm;
        area.face.place<PushButton>("", {}, look);
        // The hit area is relative to the arrow, which stands 60 inside the window's edge. With a
        // half of 600, reach is 540: the left area runs from -60 to 540 and the right one from
        // -540 to 60, so they meet at the middle without overlapping. In height both run from the
        // top of the upper calendar to the foot of the lower one.
        area.hit_area = Rect{direction < 0 ? reach - half : -reach, kUpperCalendar.y - middle.y, half,
                             kLowerCalendar.y + Calendar::kSize.h - kUpperCalendar.y};
        // Stays hidden until the first settle() gives it a target.
        area.visible = false;
        return area;
    }

    // Runs as an initialiser and adds to yaji, which must therefore be declared before the
    // caption.
    Text& place_arrow() {
        constexpr Size kTag{560, 58};
        // Clear of the arrow's head, which is 42 pixels to each side.
        Box& tag = yaji.place<Box>("", {58, -78}, kTag, BoxStyle{palette::kCream, kTag.h / 2});
        yaji.place<Picture>("", {}, "planning/tasks#arrow");
        return tag.place<Text>("caption", {24, 0}, Size{kTag.w - 36, kTag.h}, Words{}, TextStyle{.size = 40});
    }

    void place_legend() {
        constexpr Size kLegend{322, 770};
        constexpr double kRow = 106;
        Panel& legend = place<Panel>("legend", {1590, kUpperCalendar.y}, kLegend, Panel::Border::none);
        for (int row = 0; row < kTaskCount; ++row) {
            // The cast needs the task values to run from 0 without gaps. Row 0 has its badge at y
            // = 67, the middle of its text box, which spans 14 to 120.
            const auto task = static_cast<Task>(row);
            legend.place<TaskBadge>("", {46, 14 + (row + 0.5) * kRow}, task);
            legend.place<Text>("task", {88, 14 + row * kRow}, Size{kLegend.w - 96, kRow}, look_of(task).name,
                               TextStyle{.size = 36, .align = Align::left});
        }
    }
};

}  // namespace

void add_action_plan(SceneTable& table) {
    table.add<ActionPlan>(SceneLabel::p1_14_1);
}

}  // namespace tefo
