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

void finish_game(GameCore& core, const Score& score) {
    const int season = core.state.shuukai;
    if (season >= kFinishedGame) return;
    // Saved as finished before it is ranked: a game whose save fails is ranked when it is continued and saved.
    core.state.shuukai = kFinishedGame;
    if (!core.save_game_data(SceneLabel::credit)) {
        core.state.shuukai = season;
        return;
    }
    core.set_ranking(score.total());
    if (core.save_ranking_data()) return;
    // Not ranked after all: saved as not yet finished, it is ranked when it is continued.
    core.state.shuukai = season;
    core.save_game_data(SceneLabel::credit);
}

}  // namespace tefo
