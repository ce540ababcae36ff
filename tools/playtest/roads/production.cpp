#include "playtest/roads.h"

namespace tefo {

void play_production(Player& player, const Plan& /*plan*/) {
    player.play_out_scene();
}

}  // namespace tefo
