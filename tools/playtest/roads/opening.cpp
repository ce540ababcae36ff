#include "playtest/roads.h"

namespace tefo {

void play_opening(Player& player, const Plan& /*plan*/) {
    player.play_out_scene();
}

}  // namespace tefo
