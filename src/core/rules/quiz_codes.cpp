/*
 * Packs several picked answers into one decimal number and reads them back.
 */
#include "core/rules/quiz_codes.h"

#include <algorithm>

namespace tefo {
namespace {

int place_of(int position) {
    constexpr std::array kPlaces{10000, 1000, 100, 10, 1};
    return kPlaces.at(position - 1);
}

}  // namespace

// Each position has its own digit, so the order of picking does not matter: 1, 3 and 4 give 10000
// + 300 + 40 = 10340. Positions must be 1 to 5, without repeats.
int pick_code(const std::vector<int>& positions) {
    int code = 0;
    for (const int position : positions) code += position * place_of(position);
    return code;
}

bool was_picked(int code, int position) {
    return code / place_of(position) % 10 == position;
}

int right_picks(int code) {
    constexpr std::array kRightPositions{1, 2, 3};
    return static_cast<int>(
        std::ranges::count_if(kRightPositions, [code](int position) { return was_picked(code, position); }));
}

bool all_six_right(const QuizAnswers& quiz_ans) {
    return quiz_ans == kRightAnswers;
}

}  // namespace tefo
