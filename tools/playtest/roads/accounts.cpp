#include <algorithm>

#include "core/rules/accounts.h"
#include "core/rules/household.h"
#include "playtest/roads.h"

namespace tefo {
namespace {

/// Down the shelves, buying whatever leaves `reserve` in the purse.
void shop(Player& player, int reserve) {
    player.await("main.use_panel.ok_btn");
    for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) {
        if (player.game().money - kShelfPrices.at(shelf) >= reserve) {
            player.tap("main.use_panel.p" + std::to_string(shelf + 1));
        }
    }
    player.tap("main.use_panel.ok_btn");
}

void play_accounts_screen(Player& player, const Plan& plan) {
    const bool opening = accounts_open_the_season(player.game());
    player.tap("main.next_btn");
    player.play_until([&] { return player.game_over() || player.offers("main.next_btn"); }, "the savings");
    if (player.game_over()) return;
    player.tap("main.next_btn");
    if (opening) return;

    // About what wins a keen household's motivation back; more would be wasted.
    const int budget = player.game().shuukai == 2 ? 135 : 180;
    shop(player, plan.spendthrift ? 0 : std::max(kSeedReserve, player.game().money - budget));
    player.tap("main.next_btn");
    if (player.game().shuukai == 2) player.tap("main.tomei_tojirul_btn3");
}

}  // namespace

void play_accounts(Player& player, const Plan& plan) {
    const SceneLabel scene = player.scene();
    if (scene == SceneLabel::p1_8_1) {
        play_accounts_screen(player, plan);
    } else if (scene == SceneLabel::p1_8_0m) {
        // The honest answer. The officer asks it of nobody in the second season.
        if (player.game().shuukai == 1) player.tap("main.tomei_btn_no");
    } else if (scene != SceneLabel::p1_8_3) {
        player.tap("main.tomei_btn_yes");
    }
    player.play_out_scene();
}

}  // namespace tefo
