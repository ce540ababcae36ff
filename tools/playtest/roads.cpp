/*
 * Hands the scene now showing to its chapter, and repeats this to the end of the game. The tests
 * in `play_scene` take what the earlier ones left, so they follow the order of `SceneLabel`, where
 * p1_7_1 comes after p1_13_0n.
 */
#include "playtest/roads.h"

namespace tefo {

void play_scene(Player& player, const Plan& plan) {
    const SceneLabel label = player.scene();
    if (label <= SceneLabel::p0_7) return play_opening(player, plan);
    if (label <= SceneLabel::p1_8_3) return play_accounts(player, plan);
    if (label < SceneLabel::p1_10_0) return play_meeting(player, plan);
    if (label <= SceneLabel::p1_10_1) return play_quiz(player, plan);
    if (label <= SceneLabel::p1_12_4) return play_survey(player, plan);
    if (label <= SceneLabel::p1_13_0n) return play_choice(player, plan);
    if (label <= SceneLabel::p1_7_1) return play_plan(player, plan);
    if (label <= SceneLabel::p1_16_1) return play_production(player, plan);
    play_ending(player, plan);
}

void play_game(Player& player, const Plan& plan) {
    // `last` is set before the scene is played, so the credits still get their turn.
    for (bool last = false; !last && !player.game_over();) {
        last = player.scene() == SceneLabel::credit;
        play_scene(player, plan);
    }
}

}  // namespace tefo
