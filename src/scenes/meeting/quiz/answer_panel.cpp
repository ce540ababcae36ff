/*
 * Runs each quiz question as its own stretch of one timeline: the board is cleared and the
 * question written, then the shuffled answers are placed, then clicks are accepted. select() holds
 * the player to the number of picks wanted and shows OK once it is reached. ok_btn_click() closes
 * the input and hands the value to on_answer. The owner then sends the panel to the next question
 * or to this one's comment. boxes_ and ans_dt_ share their indexes and belong to the question in
 * qno_.
 */
#include "scenes/meeting/quiz/answer_panel.h"

#include "core/rules/quiz.h"
#include "scenes/meeting/quiz/answer_box.h"
#include "scenes/meeting/quiz/blackboard.h"
#include "ui/comment_panel.h"

namespace tefo {
namespace {

struct Question {
    // Should match the number of answers in the data: a box beyond the last answer stays blank.
    int boxes;
    std::string_view art;
    Words words;
    // When this is empty the question gets no "com" label, so comment_on() has to return none for
    // it.
    Words comment = {};
    // Handed to the comment panel together with the first; show_comment() decides which of the two
    // is shown.
    Words second_comment = {};
};

const Question& question(int qno) {
    static const std::array<Question, kQuestionCount> questions{{
        {4, "quiz/lessons#seedling", _("What comes first, before you choose a crop?")},
        {5, "quiz/lessons#market", _("What do you ask the traders at the market?"),
         _("Ask the price, the quality they want, and when prices rise and fall. That tells you what pays.")},
        {5, "quiz/lessons#scales", _("What do you weigh up when you choose a crop?"),
         _("Weigh the cost, the difficulty and who will buy. A fine crop that nobody buys earns nothing.")},
        {3, "quiz/lessons#takings", _("Which crops do you aim for?"),
         _("Prices change from year to year. Aim for what your market wants now, not for what you grew before."),
         _("Export buyers want large amounts and strict quality. Start with what your own market buys.")},
        {2, "quiz/lessons#couple", _("Should your partner take part in the training too?")},
        {3, "quiz/lessons#couple", _("Why bring your partner?"),
         _("Exactly! Plan together and share the earnings, and you each give your best.")},
    }};
    return questions.at(static_cast<std::size_t>(qno - 1));
}

// A question uses at most twelve frames, from its first to `written + 8`, so neighbours do not
// overlap. Question 2 starts at 21, writes its answers at 24 and has its comment at 31.
constexpr int kFramesInQuestion = 20;
constexpr double kMargin = 28;
constexpr double kGap = 22;
constexpr double kHeadHeight = 236;

/// Where box `index` of `count` goes: three in one column, any other number in two, an odd last one in the middle.
Rect box_area(int index, int count) {
    const int columns = count == 3 ? 1 : 2;
    // Rounds up, so five boxes in two columns make three rows.
    const int rows = (count + columns - 1) / columns;
    const Size room{kBlackboard.w - 2 * kMargin, kBlackboard.h - kHeadHeight - kMargin};
    // One gap is added before dividing and taken off again after, since the last column needs
    // none. Two columns in a room 1124 wide are 551 each.
    const double width = (room.w + kGap) / columns - kGap;
    // Counts at least two rows, so that the boxes of a two-answer question do not fill the whole
    // height. That single row is instead moved down by 0.4 of a pitch.
    const double pitch = (room.h + kGap) / std::max(rows, 2);
    const int row = index / columns;
    // The fifth of five boxes is alone in its row and moves 286.5 to the right. The last of three
    // also counts as alone, but it is as wide as the room, so it does not move.
    const bool alone = index == count - 1 && index % columns == 0;
    return {kMargin + (alone ? (room.w - width) / 2 : (index % columns) * (width + kGap)),
            kHeadHeight + (row + (rows == 1 ? 0.4 : 0)) * pitch, width, pitch - kGap};
}

}  // namespace

AnswerPanel::AnswerPanel(const Place& place)
    : Widget{place},
      sheet_{this->place("", kBlackboard.corner())},
      ok_btn_{this->place<StateButton>("ok_btn", button::kNextCorner, button::ok())} {
    for (int qno = 1; qno <= kQuestionCount; ++qno) script_question(qno);
}

// Question 1 starts on frame 1 and so plays by itself; the others wait for a jump to their label.
void AnswerPanel::script_question(int qno) {
    const std::string name = "q" + std::to_string(qno);
    const int first = 1 + (qno - 1) * kFramesInQuestion;
    const int written = first + (qno == 1 ? 2 : 3);
    at(first, name).aplay(10).send(ok_btn_, "off").run([this, qno] { clear_board(qno); });
    at(written).run([this] { set_quiz_text(); });
    at(written + 1).aplay(3);
    at(written + 5).aplay(10).run([this] { open_input(); });
    // The timeline rests here while the player chooses. The comment frames lie beyond this stop
    // and are reached by a jump to "q2com" and the like.
    at(written + 6).astop();
    if (question(qno).comment.empty()) return;
    at(written + 7, name + "com").aplay(10);
    at(written + 8).astop().run([this] { show_comment(); });
}

void AnswerPanel::clear_board(int qno) {
    qno_ = qno;
    // Both lists point at nodes under sheet_, so they are emptied before those nodes are removed.
    boxes_.clear();
    ticks_.clear();
    sheet_.remove_children();
    // The comment panel is placed on this widget and not on sheet_, so removing the sheet's
    // children does not reach it.
    if (next_ex_) next_ex_->remove();

    Node& q_tx = sheet_.place("q_tx");
    q_tx.place<Picture>("", {kMargin + 100, kHeadHeight / 2}, question(qno).art, 0.66);
    constexpr double kLeft = 256;
    q_tx.place<Text>("question", {kLeft, 12}, Size{kBlackboard.w - kLeft - kMargin, 144}, question(qno).words,
                     TextStyle{.size = 54, .color = palette::kCream, .align = Align::left});
    constexpr Size kPip{44, 44};
    double left = kLeft;
    for (int pick = 0; pick < picks_wanted(qno); ++pick, left += kPip.w + 12) {
        Box& pip = q_tx.place<Box>("", {left, 166}, kPip, BoxStyle{{0, 0}, kPip.w / 2, palette::kMaize, 5});
        Box& tick = pip.place<Box>("", {}, kPip, BoxStyle{palette::kMaize, kPip.w / 2});
        tick.place<Picture>("", {kPip.w / 2, kPip.h / 2}, "ui/kit#glyph-check", 0.55).tinted(palette::kInk);
        tick.visible = false;
        ticks_.push_back(&tick);
    }
    // After the loop `left` is just past the last pip: with three pips it is 424, and the words
    // begin at 432.
    q_tx.place<Text>("picks", {left + 8, 158}, Size{700, 60},
                     picks_wanted(qno) == 1 ? _("Pick one answer") : _("Pick three answers"),
                     TextStyle{.size = 40, .color = palette::kMaize, .align = Align::left});
    q_tx.set({.alpha = 0, .visible = false});
    q_tx.tween({.alpha = 1, .visible = true}, Easing::SHOW_DURATION, {.delay = 200_ms});
}

void AnswerPanel::set_quiz_text() {
    const std::vector<std::string>& answers = data().quiz_answers(qno_);
    // The positions count from 1. If the first is 3, the first box shows the third answer,
    // answers.at(2).
    ans_dt_ = answer_order(qno_, static_cast<int>(answers.size()), [this](int count) { return random().below(count); });
    for (int index = 0; index < question(qno_).boxes; ++index) {
        const Rect area = box_area(index, question(qno_).boxes);
        AnswerBox& box = sheet_.place<AnswerBox>("ans" + std::to_string(index + 1), area.centre(), area.size(),
                                                 picks_wanted(qno_) > 1);
        // boxes_ grows by one each time round, so its size equals `index` at this point.
        if (boxes_.size() < ans_dt_.size()) box.write(answers.at(static_cast<std::size_t>(ans_dt_[boxes_.size()] - 1)));
        box.set({.scale = 0.8, .alpha = 0});
        box.tween({.scale = 1, .alpha = 1}, 300_ms, {.delay = 80_ms * index});
        boxes_.push_back(&box);
    }
}

void AnswerPanel::open_input() {
    for (AnswerBox* box : boxes_) box->btn.on_click = [this, box] { select(*box); };
    ok_btn_.offer([this] { ok_btn_click(); });
    // OK is ready from now on, but stays hidden until select() counts enough picks.
    ok_btn_.visible = false;
}

void AnswerPanel::select(AnswerBox& clicked) {
    const int wanted = picks_wanted(qno_);
    if (wanted == 1) {
        // Clicking the chosen box again leaves it chosen, so a single answer can be changed but
        // not taken back.
        for (AnswerBox* box : boxes_) box->choose(box == &clicked);
    } else if (clicked.chosen() || std::ssize(chosen_boxes()) < wanted) {
        clicked.choose(!clicked.chosen());
    } else {
        // With all picks used, a click on a further box does nothing and makes no sound. The
        // player must first take one back.
        return;
    }
    const std::size_t picked = chosen_boxes().size();
    // The pips show how many are picked, not which: they light from the left whatever the order of
    // the boxes.
    for (std::size_t pick = 0; pick < ticks_.size(); ++pick) ticks_[pick]->visible = pick < picked;
    ok_btn_.visible = picked == ticks_.size();
    sound("p41");
}

void AnswerPanel::ok_btn_click() {
    sound("p1");
    // The boxes stay in view after OK, so their clicks are removed to keep the choice as it was
    // handed over.
    for (AnswerBox* box : boxes_) box->btn.on_click = {};
    ok_btn_.go_to("off");
    // This comes last because the owner may send this panel to another label during the call.
    // on_answer must be set by then, as calling an empty std::function throws.
    on_answer(answer_value(qno_, ans_dt_, chosen_boxes()));
}

// Reads the answer from the game and not from the boxes, so the owner must store it before going
// to the "com" label.
void AnswerPanel::show_comment() {
    CommentPanel& next_ex = place<CommentPanel>("next_ex", {}, CommentPanel::Variant::tall, question(qno_).comment,
                                                question(qno_).second_comment);
    next_ex.go_to(comment_on(game().quiz_ans, qno_) == QuizComment::second ? "on2" : "on");
    next_ex_ = next_ex;
}

// Gives box indexes from 0 in rising order, whatever order they were clicked in. Boxes 1 and 3
// give 0 and 2, which answer_value() takes together with ans_dt_.
std::vector<int> AnswerPanel::chosen_boxes() const {
    std::vector<int> chosen;
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        if (boxes_[index]->chosen()) chosen.push_back(static_cast<int>(index));
    }
    return chosen;
}

}  // namespace tefo
