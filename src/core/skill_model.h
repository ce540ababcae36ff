#pragma once

#include <optional>
#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// The three skills. They are never saved or updated step by step, but worked out afresh from the scenes' points.
struct Skills {
    double motivation_skill = 0;
    double management_skill = 0;
    double cultivation_skill = 0;
    /// The achievement rate of the scene added last: the share of its skill points that counted.
    double motivation_par = 0;
    /// The two skills right after the harvest event was added.
    double last_management_skill = 0;
    double last_cultivation_skill = 0;
};

/// One scene of one season.
struct SeasonScene {
    int sceneNo = 0;
    int shuuk = 0;

    bool operator==(const SeasonScene&) const = default;
};

/// One step of the computation, for the debug panel.
struct SkillStep {
    enum class Kind { scene, first_cap, final_cap };

    Kind kind = Kind::scene;
    /// The skills after the step.
    Skills skills;
    // A scene's number and points.
    int sceneNo = 0;
    double motivation = 0;
    double management = 0;
    double cultivation = 0;
};

inline constexpr int kMostHearts = 20;

/// The hearts that stand for a motivation: half of it, from 1 to 20, and none for a motivation of exactly 0.
int heart_level(double motivation);

/// The motivation left after a household shop that took `spent` and left `kept`. Only spending out of money above 100
/// makes up for the cut.
double motivation_cap(double motivation, double spent, double kept, const Balance& balance);

/// Gives a scene its full points, in the first season's arrays when `shuuk` is 1 and else in the second's.
void register_scene(GameState& state, const GameData& data, SeasonScene scene);

/// Recomputes `skills` from both seasons' points, without the scene `left_out`, and lists the steps if asked to.
void compute_skills(Skills& skills, const GameState& state, const GameData& data,
                    std::optional<SeasonScene> left_out = {}, std::vector<SkillStep>* steps = nullptr);

}  // namespace tefo
