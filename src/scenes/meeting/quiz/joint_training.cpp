/*
 * Plays the quiz scene along labelled stretches of a timeline: the title, the questions, a wait
 * for Next after a comment, and two ways out. An AnswerPanel reports each choice to ans_quiz(),
 * which stores it and either shows a comment or passes straight to ans_quiz2(). That one moves on
 * to the next question or calls end_quiz(), which scores the game and picks the way out. The scene
 * and the panel have separate timelines, and `qno` must stay in step with the question on the
 * panel.
 */
#include "core/rules/quiz.h"
#include "core/rules/quiz_codes.h"
#include "core/rules/routes.h"
#include "scenes/meeting/chapter.h"
#include "scenes/meeting/quiz/answer_panel.h"
#include "scenes/meeting/quiz/blackboard.h"
#include "scenes/meeting/quiz/progress_counter.h"
#include "ui/help.h"
#include "ui/scene.h"

namespace tefo {
namespace {

constexpr double kBoardMiddle = kBlackboard.x + kBlackboard.w / 2;

/// The officer's quiz: six questions, a comment on some answers, and the score. Whoever would not begin by asking at
/// the market goes straight to the field afterwards.
class JointTraining final : public Scene {
    Figure& man = place<Figure>("man", {180, 1040}, cast::kFarmer);
    Figure& man3 = place<Figure>("man3", {1785, 1040}, "officer", Facing::left);
    Node& title = place("title", {kBoardMiddle, kBlackboard.y});
    PushButton& start_btn = place<PushButton>("start_btn", {kBoardMiddle, 960}, ButtonLook{_("START"), {420, 130}});
    ProgressCounter& counter = place<ProgressCounter>("counter", {420, 12});
    Node& panel = place("panel", kBlackboard.corner());
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    HelpBoard& help_board = place<HelpBoard>("help_board");
    // The board is handed to the button, so help_board has to be declared before it.
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
    // Stays empty until "enter", where the panel is made.
    Weak<AnswerPanel> q_a;
    // Starts at 1 because a new AnswerPanel opens with question 1 by itself.
    int qno = 1;

public:
    explicit JointTraining(const Place& where) : Scene{where, "quiz-room"} {
        place_meter();
        write_title();
        write_lesson();
        help_board.add_page(
            _("How to play the quiz"),
            {{"quiz/lessons#pick-one", _("Read the question, then press the answer you think is right.")},
             {"quiz/lessons#pick-three", _("Some questions take three answers. Press one again to take it back.")},
             {"quiz/lessons#confirm", _("Press OK when you are sure. Your answers shape the season ahead.")}});
        script_opening();
        script_questions();
        script_exits();
    }

private:
    void script_opening() {
        at(1).aplay(3).hide(start_btn).hide(counter).set(title, {.scale = 0.8, .alpha = 0, .visible = false});
        at(1).set(panel, {.alpha = 0, .visible = false}).run([this] {
            // Leaves on the very first frame when shuukai is 2 and the stored answers are all
            // right, before the title or the start button is shown.
            if (game().shuukai == 2 && all_six_right(game().quiz_ans)) cut_to(SceneLabel::p1_10_1);
        });
        at(5).aplay(30).music("p8");
        at(6).pose(man3, "pose5", "f2").slide(title, {.scale = 1, .alpha = 1, .visible = true}, thirtieths(22));
        at(7).show(start_btn).run([this] {
            start_btn.beckon();
            start_btn.on_click = cue_to("p1", "enter");
        });
        at(9).aplay(3).pose(man3, "taiki");
        // The opening rests here until the start button jumps to "enter".
        at(14).astop();
    }

    void script_questions() {
        at(20, "enter").aplay(3).hide(title).hide(start_btn).show(counter).music("p4").send(help_btn, "on");
        at(20).set(counter, {.alpha = 0}).slide(counter, {.alpha = 1}, 200_ms).run([this] {
            q_a = place<AnswerPanel>("q_a");
            // Set as soon as the panel exists, before any answer can be given. No jump to "q1" is
            // needed, only the counter and the poses.
            q_a->on_answer = [this](int ans) { ans_quiz(ans); };
            start_quiz();
        });
        // The scene rests here through the questions while the panel moves along its own timeline.
        at(47).astop();

        // Reached after an answer that has a comment. Next is turned off first, so that one press
        // moves on by one question.
        at(50, "next_vv").aplay(10).pose(man3, "pose1", "f2").pose(man, "taiki", "f1").offer(next_btn, [this] {
            next_btn.go_to("off");
            ans_quiz2();
        });
        at(51).astop();
    }

    void script_exits() {
        // This way out skips the lesson. It runs the meter and then leaves for a scene that
        // depends on the crop.
        at(60, "out_1").aplay(10).music("taiki").pose(man, "pose4tome", "f1").pose(man3, "out");
        at(64).run_meter();
        at(72).aplay(10);
        at(73).run([this] {
            // The first entry of use_vegetable decides: kCowpea leads to p1_16_0, anything else to
            // p1_17_0.
            if (game().use_vegetable[0] == kCowpea) return leave_for(SceneLabel::p1_16_0, "w01_16_00", "on5");
            leave_for(SceneLabel::p1_17_0, "w01_17_00");
        });

        at(80, "next_v0").aplay(10).slide(panel, {.alpha = 1, .visible = true}, Easing::HIDE_DURATION);
        // The lesson is shown on the same board, so the last question has to be cleared away.
        at(80).pose(man3, "pose5", "f2").run([this] { q_a->remove(); });
        at(81).tplay(2167).offer(next_btn, "p1", "next_v1").pose(man, "pose1in", "f2");
        at(82).astop();

        at(90, "next_v1").aplay(13).music("taiki").send(help_btn, "off").pose(man3, "out");
        at(91).run_meter();
        at(99).aplay(10);
        // Whoever has seen the lesson goes to p1_10_1 whatever the crop, unlike on the other way
        // out.
        at(101).run([this] { cut_to(SceneLabel::p1_10_1); });
    }

    void start_quiz() {
        counter.light(qno);
        man.pose("pose7");
        man3.pose("pose5", "f2");
    }

    void ans_quiz(int ans) {
        // Stored before anything else, because comment_on() below and the panel's show_comment()
        // both read it from the game. Question 1 goes to index 0.
        game().quiz_ans.at(static_cast<std::size_t>(qno - 1)) = ans;
        if (comment_on(game().quiz_ans, qno) == QuizComment::none) return ans_quiz2();
        // The panel shows the comment while the scene itself goes to "next_vv" to wait for Next.
        // For question 3 the label is "q3com".
        q_a->go_to(fmt::format("q{}com", qno));
        go_to("next_vv");
    }

    // Called directly when an answer has no comment, and from the Next button when it has one.
    void ans_quiz2() {
        if (qno == kQuestionCount) return end_quiz();
        man.pose("taiki");
        man3.pose("taiki");
        counter.pass(qno, [this] {
            // `qno` is still the question just answered. A refusal ends the quiz early: the
            // question after it is not put, and ans_quiz() stores nothing for it.
            if (qno == kPartnerQuestion && partner_refused(game().quiz_ans)) return end_quiz();
            // Counts up before the label is made, so after question 1 the panel goes to "q2" and
            // start_quiz() lights the second place.
            q_a->go_to(fmt::format("q{}", ++qno));
            start_quiz();
        });
    }

    void end_quiz() {
        // Scoring comes before the jump, so both ways out begin with the score already settled.
        score_quiz(game());
        // A right answer to kFirstStepQuestion leads to the lesson at "next_v0"; otherwise the
        // scene goes to "out_1".
        go_to(answered_right(game().quiz_ans, kFirstStepQuestion) ? "next_v0" : "out_1");
    }

    void write_title() {
        constexpr double kWidth = 1100;
        // Changes only the line under the title. The questions and their order are the same either
        // way.
        const bool again = resumes_training(game());
        title.place<Text>("title1", {-kWidth / 2, 30}, Size{kWidth, 150}, _("Joint training"),
                          TextStyle{.size = 104, .color = palette::kMaize, .weight = Weight::heavy});
        title.place<Picture>("", {-340, 345}, "quiz/lessons#market", 0.9);
        title.place<Picture>("", {0, 345}, "quiz/lessons#couple");
        title.place<Picture>("", {340, 345}, "quiz/lessons#takings", 0.9);
        title.place<Text>("title2", {-kWidth / 2, 510}, Size{kWidth, 130},
                          again ? _("The same six questions. What has a season taught you?")
                                : _("Six questions on farming as a family business"),
                          TextStyle{.size = 48, .color = palette::kCream});
    }

    // Built along with the scene but hidden by frame 1, and brought in at "next_v0".
    void write_lesson() {
        constexpr double kColumn = 380;
        panel.place<Text>("title", {40, 24}, Size{kBlackboard.w - 80, 110}, _("Grow what sells, and do it together"),
                          TextStyle{.size = 60, .color = palette::kMaize, .weight = Weight::heavy});
        const std::array<HelpBoard::Step, 3> lessons{{
            {"quiz/lessons#market", _("Ask at the market before you plant.")},
            {"quiz/lessons#scales", _("Weigh the cost, the work and the buyers.")},
            {"quiz/lessons#couple", _("Plan, work and earn as equals.")},
        }};
        // Three columns of 380 centred on the board: their middles are 210, 590 and 970. The text
        // is inset by 22 on each side, so neighbouring columns stay 44 apart.
        double middle = kBlackboard.w / 2 - kColumn;
        for (const auto& [art, words] : lessons) {
            panel.place<Picture>("", {middle, 290}, art, 0.92);
            panel.place<Text>("last_com", {middle - kColumn / 2 + 22, 450}, Size{kColumn - 44, 196}, words,
                              TextStyle{.size = 42, .color = palette::kCream, .valign = VAlign::top});
            middle += kColumn;
        }
    }
};

}  // namespace

// The scene class is local to this source file, so other code can reach it only through this
// function.
void add_joint_training(SceneTable& table) {
    table.add<JointTraining>(SceneLabel::p1_10_0);
}

}  // namespace tefo
