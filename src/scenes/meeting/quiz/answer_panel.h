#pragma once

#include <vector>

#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

class AnswerBox;

/// Puts one question at a time on the blackboard, with its answers shuffled, and takes the player's choice. It begins
/// with question 1; "q2" to "q6" bring the others, and "q2com", "q3com", "q4com" and "q6com" their comments.
/// Place it at the origin.
class AnswerPanel final : public Widget {
public:
    explicit AnswerPanel(const Place& place);

    /// OK was pressed on a valid choice. The value is the one for `quiz_ans`.
    std::function<void(int)> on_answer;

private:
    void script_question(int qno);
    void clear_board(int qno);
    void set_quiz_text();
    void open_input();
    void select(AnswerBox& clicked);
    void ok_btn_click();
    void show_comment();
    std::vector<int> chosen_boxes() const;

    Node& sheet_;
    StateButton& ok_btn_;
    Weak<Node> next_ex_;
    std::vector<AnswerBox*> boxes_;
    /// One for each answer wanted, lit as they are picked.
    std::vector<Node*> ticks_;
    int qno_ = 0;
    /// The file position of the answer in each box.
    std::vector<int> ans_dt_;
};

}  // namespace tefo
