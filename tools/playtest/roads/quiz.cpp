/*
 * Answers the quiz from lists of positions in the quiz file, and says yes in p1_10_1. The answers
 * may be shown in any order, so each is found by its text. `play_quiz` stops early when the scene
 * changes before its first button comes.
 */
#include <fmt/format.h>

#include "core/rules/quiz.h"
#include "playtest/roads.h"

namespace tefo {

void pick_answers(Player& player, int qno, const std::vector<int>& positions) {
    const std::vector<std::string>& answers = player.off().core.data.quiz_answers(qno);
    for (const int position : positions) {
        // Outlives the search, which leaves in it the path of the matching box for the tap below.
        std::string box;
        player.play_until(
            [&] {
                for (std::size_t number = 1; number <= answers.size(); ++number) {
                    box = fmt::format("main.q_a.ans{}", number);
                    // Positions count from 1: position 3 is `answers[2]`, and if the second box
                    // shows that text, `box` ends as main.q_a.ans2.
                    if (player.offers(box) && player.text(box) == answers.at(static_cast<std::size_t>(position - 1)))
                        return true;
                }
                return false;
            },
            fmt::format("answer {} of question {}", position, qno));
        player.tap(box);
    }
}

void answer_quiz(Player& player, const std::vector<std::vector<int>>& answers) {
    player.tap("main.start_btn");
    int qno = 0;
    for (const std::vector<int>& positions : answers) {
        pick_answers(player, ++qno, positions);
        player.tap("main.q_a.ok_btn");
        // Without a comment there is no next button to wait for, and the next question follows.
        if (comment_on(player.game().quiz_ans, qno) == QuizComment::none) continue;
        player.watch(1500_ms);
        player.tap("main.next_btn");
    }
}

void play_quiz(Player& player, const Plan& plan) {
    const SceneLabel label = player.scene();
    // Waits for the button or a change of scene, and is true only if the scene is still the same.
    const auto comes = [&](std::string_view path) {
        player.play_until([&] { return player.scene() != label || player.offers(path); }, path);
        return player.scene() == label;
    };
    if (label == SceneLabel::p1_10_1) {
        if (!comes("main.yes_btn")) return;
        player.tap("main.yes_btn");
    } else {
        if (!comes("main.start_btn")) return;
        // The family puts cowpea first only after a survey that asked one right thing.
        const std::vector<int> asked = plan.cowpea_first ? std::vector{1, 4, 5} : std::vector{1, 2, 3};
        // One list for each of the six questions, in order; the first holds the deliberate mistake
        // if the plan wants it.
        answer_quiz(player, {{plan.wrong_first_answer ? 1 : 3}, asked, {1, 2, 3}, {1}, {1}, {3}});
        if (!plan.wrong_first_answer) player.tap("main.next_btn");
    }
    player.play_out_scene();
}

}  // namespace tefo
