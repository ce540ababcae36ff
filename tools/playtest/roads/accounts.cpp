#include "playtest/roads.h"

namespace tefo {

void play_accounts(Player& player, const Plan& /*plan*/) {
    player.play_out_scene();
}

}  // namespace tefo
