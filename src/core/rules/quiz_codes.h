#pragma once

#include <vector>

#include "core/game_state.h"

namespace tefo {

/// The entries of `quiz_ans` when every answer is right. An entry is the chosen answer's position in the quiz file,
/// from 1; for questions 2 and 3 it is a `pick_code`; 0 means not answered.
inline constexpr QuizAnswers kRightAnswers{3, 12300, 12300, 1, 1, 3};

/// One number for a choice among the positions 1 to 5: they add 10000, 2000, 300, 40 and 5.
int pick_code(const std::vector<int>& positions);
/// Whether a `pick_code` holds the position 1 to 5.
bool was_picked(int code, int position);
/// How many of the three right answers, positions 1 to 3, a `pick_code` holds.
int right_picks(int code);

bool all_six_right(const QuizAnswers& quiz_ans);

}  // namespace tefo
