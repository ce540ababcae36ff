/*
 * Plays the action plan and the training. `play_plan` asks for the scene again after the action
 * plan, so a training that has come up by then is played in the same call.
 */
#include "playtest/roads.h"

namespace tefo {
namespace {

constexpr int kTrainingPages = 7;

void play_action_plan(Player& player) {
    // The panel does not have to come, so click_btn ends the wait as well.
    player.play_until([&] { return player.offers("main.panel_out_btn") || player.offers("main.click_btn"); });
    if (player.offers("main.panel_out_btn")) player.tap("main.panel_out_btn");
    player.await("main.tomei_2_btn");
    if (player.offers("main.com1")) player.tap("main.com1");
    player.tap(player.game().training_vege_cu < 2 ? "main.click_btn" : "main.next_btn");
}

void play_training(Player& player) {
    for (int page = 1; page <= kTrainingPages; ++page) {
        player.wait(1200_ms);
        player.tap("main.cont_btn");
    }
}

}  // namespace

void play_plan(Player& player, const Plan& /*plan*/) {
    if (player.scene() == SceneLabel::p1_14_1) play_action_plan(player);
    if (player.scene() == SceneLabel::p1_7_1) play_training(player);
    player.play_out_scene();
}

}  // namespace tefo
