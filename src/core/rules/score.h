#pragma once

#include <array>

namespace tefo {

class GameCore;

inline constexpr int kPointsPerTefo = 10;
inline constexpr int kPointsPerMotivation = 500;

struct Score {
    int money_points = 0;
    int motivation_points = 0;

    int total() const { return money_points + motivation_points; }
};

/// Debt counts nothing, and motivation counts in whole points, 48 at most.
Score final_score(int money, double motivation_skill);

/// The least total of each band of the last comment, from the best.
inline constexpr std::array kScoreBands{30'000, 25'000, 20'000, 15'000, 7'000, 0};
/// From 1, the best, to 6.
int score_band(int total);

/// Saves the game as finished, then ranks it, unless that has been done before. When either write fails, the game is
/// left, and saved where it can be, as not yet finished, so that continuing it ranks it then: it is ranked once.
void finish_game(GameCore& core, const Score& score);

}  // namespace tefo
