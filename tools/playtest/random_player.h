#pragma once

#include <map>
#include <optional>
#include <set>

#include "playtest/player.h"

namespace tefo {

struct RandomGame {
    /// It reached the final result or a game over.
    bool finished = false;
    /// Where it could do nothing but leave, if that happened.
    std::string stuck_at;
    std::set<SceneLabel> scenes;
    int actions = 0;
};

/// Counts the arrivals at each scene, but those from and at the title, to tell a loop through several scenes.
class LoopWatch {
public:
    /// A stranger goes back to the training a few times, never this often.
    static constexpr int kMostArrivals = 60;

    /// The loop, once a scene has been arrived at more often than that.
    std::optional<std::string> arrive(SceneLabel from, SceneLabel at);

private:
    std::map<SceneLabel, int> arrivals_;
};

/// Plays one game as an impatient stranger would: taps targets and empty space at random moments, taps twice, opens
/// meters and help, presses Ctrl, and leaves by the end button to continue again.
RandomGame play_at_random(Player& player, std::uint64_t seed);

}  // namespace tefo
