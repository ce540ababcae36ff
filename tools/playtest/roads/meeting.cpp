/*
 * Plays the business meeting and lets the other meeting scenes run out. In coin mode it visits
 * each partner but the export one while the purse allows; otherwise it presses start and stop
 * first, then visits the partners marked 1 in `business_meeting`.
 */
#include "core/rules/meeting.h"

#include <fmt/format.h>

#include "playtest/roads.h"

namespace tefo {
namespace {

void visit(Player& player, int partner) {
    player.tap(fmt::format("main.card{}", partner));
    while (player.offers("main.panel.panel.next_btn")) player.tap("main.panel.panel.next_btn");
    player.tap(player.offers("main.panel.off_btn1") ? "main.panel.off_btn1" : "main.panel.off_btn2");
}

void play_business_meeting(Player& player) {
    // A reference, so the loop below sees the money left at each partner.
    const GameState& game = player.game();
    if (!is_coin_mode(game)) {
        for (const char* button : {"main.panel_out_btn", "main.start_btn", "main.stop_btn"}) player.tap(button);
    }
    player.play_until([&] { return player.clip().label() == "over"; });
    player.watch(1000_ms);
    for (int partner = 1; partner <= kPartnerCount; ++partner) {
        // Cards count from 1, but `kExportPartner` and `business_meeting` count from 0.
        const bool worth_paying = partner - 1 != kExportPartner && game.money >= kVisitPrice;
        if (is_coin_mode(game) ? worth_paying : game.business_meeting.at(partner - 1) == 1) visit(player, partner);
    }
    player.tap("main.next_btn");
}

}  // namespace

void play_meeting(Player& player, const Plan& /*plan*/) {
    if (player.scene() == SceneLabel::p1_9_1) play_business_meeting(player);
    player.play_out_scene();
}

}  // namespace tefo
