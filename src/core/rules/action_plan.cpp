/*
 * Reads the training visits off the game state: at most one is credited, and odd visits take the
 * crop in slot 0, even ones that in slot 1.
 */
#include "core/rules/action_plan.h"

namespace tefo {

int visits_credited(const GameState& game) {
    const auto& crops = game.use_vegetable;
    const bool grown_before = crops[0] == crops[2] || crops[0] == crops[3];
    return game.route_type == kCourseRoute && game.shuukai == 2 && grown_before ? 1 : 0;
}

int crop_of_visit(const GameState& game, int visit) {
    return game.use_vegetable.at(visit % 2 == 0 ? 1 : 0);
}

}  // namespace tefo
