#include "playtest/roads.h"

namespace tefo {

void play_plan(Player& player, const Plan& /*plan*/) {
    player.play_out_scene();
}

}  // namespace tefo
