/*
 * Plays from the title to the door, taking language, farmer type, name and route from the plan.
 * The title's steps depend on flags in the game's core, so the same code serves a first start and
 * a later one. Each scene's own taps are followed by `play_out_scene`, which carries the player
 * into the next.
 */
#include "playtest/roads.h"

#include <fmt/format.h>

namespace tefo {
namespace {

void play_title(Player& player, const Plan& plan) {
    if (player.off().core.open_language_menu_f) {
        // English has no letter here because it needs no tap before the ok button. Any other
        // language missing from the map makes `at` throw.
        const std::map<std::string, char> letters{{"fr", 'f'}, {"jp", 'j'}, {"sp", 's'}};
        if (plan.language != "en")
            player.tap(fmt::format("main.futo.language_sel.lang_btn_{}", letters.at(plan.language)));
        player.wait(500_ms);
        player.tap("main.futo.language_sel.ok_btn");
    }
    if (!player.off().core.game_start_f) {
        for (const char* button : {"click_btn", "male_next1_btn", "male_next2_btn", "tomei_tojirul_btn"}) {
            player.tap(fmt::format("main.futo.{}", button));
            player.wait(1000_ms);
        }
    }
    player.tap("main.house_view");
}

/// Panels and cards are given time to slide into place.
void tap_when_settled(Player& player, std::string_view path) {
    player.await(path);
    player.wait(1000_ms);
    player.tap(path);
}

void read_message(Player& player, std::string_view path) {
    tap_when_settled(player, path);
    tap_when_settled(player, "main.mob_batsu_btn");
}

void play_route_selection(Player& player, const Plan& plan) {
    // Both are needed: a season after the first, and a first route on record.
    const bool second_season = player.game().shuukai > 1 && player.game().route_type1 != 0;
    // After route 1 the choice is between two buttons of its own, and `routes[1]` is not read.
    if (second_season && player.game().route_type1 == 1) {
        read_message(player, "main.mob_sel_1bx");
        return player.tap(plan.second_season_by_meeting ? "main.taku_btn1" : "main.taku_btn2");
    }
    // The three messages are read in the first season only; a second season after another route
    // goes straight to the route button.
    if (!second_season) {
        for (const int number : {1, 2, 3}) read_message(player, fmt::format("main.mob_sel_{}", number));
        tap_when_settled(player, "main.next_btn2");
    }
    // Index 0 is the first season and 1 the second: with routes {2, 3}, the second season taps
    // main.btn042_3.
    tap_when_settled(player, fmt::format("main.btn042_{}", plan.routes.at(second_season ? 1 : 0)));
    player.tap("main.ok_btn");
}

}  // namespace

void play_opening(Player& player, const Plan& plan) {
    switch (player.scene()) {
        case SceneLabel::p0_0: play_title(player, plan); break;
        case SceneLabel::p0_2:
            tap_when_settled(player, fmt::format("main.fam{}", plan.farmers_type));
            tap_when_settled(player, fmt::format("main.ok_btn{}", plan.farmers_type));
            break;
        case SceneLabel::p0_3:
            player.tap("main.txt");
            player.type(plan.name);
            player.tap("main.ok_btn");
            break;
        case SceneLabel::p0_4: player.tap("main.main.next_btn"); break;
        case SceneLabel::p0_5: play_route_selection(player, plan); break;
        // Any other opening scene is taken to end at a door.
        default: tap_when_settled(player, "main.door_btn"); break;
    }
    player.play_out_scene();
}

}  // namespace tefo
