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

/// Saves the game as finished, then ranks it, once. A game is ranked only once it is saved as finished; one that is
/// saved so but not ranked, because the ranking could not be written or the game was stopped in between, is ranked
/// when it is next continued. False when the game could not be saved, and so is neither finished nor ranked.
bool finish_game(GameCore& core, const Score& score);

}  // namespace tefo
