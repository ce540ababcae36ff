#include "core/rules/score.h"

#include <algorithm>

#include "core/game_core.h"
#include "core/numbers.h"

namespace tefo {

Score final_score(int money, double motivation_skill) {
    constexpr int kMostMotivation = 48;
    return {.money_points = whole(std::max(0.0, static_cast<double>(money)) * kPointsPerTefo),
            .motivation_points = std::clamp(whole(motivation_skill), 0, kMostMotivation) * kPointsPerMotivation};
}

int score_band(int total) {
    const auto missed = std::ranges::count_if(kScoreBands, [total](int least) { return std::max(total, 0) < least; });
    return 1 + static_cast<int>(missed);
}

bool finish_game(GameCore& core, const Score& score) {
    const int season = core.state.shuukai;
    if (season < kFinishedGame) {
        core.state.shuukai = kFinishedGame;
        if (!core.save_game_data(SceneLabel::credit)) {
            core.state.shuukai = season;
            return false;
        }
    }
    // Continued at its result, the game may have been ranked by an earlier opening, or by another copy of the game.
    if (season >= kFinishedGame || core.resumed_at_result()) {
        core.rank_once(score.total());
    } else {
        core.set_ranking(score.total());
        core.save_ranking_data();
    }
    return true;
}

}  // namespace tefo
