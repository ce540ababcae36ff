#pragma once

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

/// Plays one game as an impatient stranger would: taps targets and empty space at random moments, taps twice, opens
/// meters and help, presses Ctrl, and leaves by the end button to continue again.
RandomGame play_at_random(Player& player, std::uint64_t seed);

}  // namespace tefo
