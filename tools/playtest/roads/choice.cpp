/*
 * Plays the scenes where the crops are chosen: votes on one card after another in p1_13_0, and
 * says yes in the others. A card gets a yes when its name is that of one of the two best ranked
 * crops in `shop_vegetable`.
 */
#include <fmt/format.h>

#include <algorithm>

#include "playtest/roads.h"
#include "ui/crops.h"

namespace tefo {
namespace {

/// The number of a card that may be picked, or 0.
int card_on_offer(const Player& player) {
    for (int card = 1; card <= 4; ++card) {
        if (player.offers(fmt::format("main.crop_{}_btn", card))) return card;
    }
    return 0;
}

bool is_among_best_two(const Player& player, const std::string& name) {
    // Sorts a copy, so the game's own list keeps its order. The lowest rank is the best: of ranks
    // 3, 1, 4 and 2, the crops with 1 and 2 get a yes.
    auto crops = player.game().shop_vegetable;
    std::ranges::sort(crops, {}, [&](int vegeNo) { return player.off().core.data.crop(vegeNo).rank; });
    return name == crop_name(crops[0]).str() || name == crop_name(crops[1]).str();
}

void play_vote(Player& player) {
    const auto has_left = [&] { return player.scene() != SceneLabel::p1_13_0; };
    player.tap("main.ok_btn");
    for (;;) {
        // After the last vote the scene changes and no card comes, so either one ends the wait.
        player.play_until([&] { return has_left() || card_on_offer(player) != 0; }, "a card to vote on");
        if (has_left()) return;
        const int card = card_on_offer(player);
        const std::string name = player.text(fmt::format("main.crop{}.crop_ura.vote_name", card));
        player.tap(fmt::format("main.crop_{}_btn", card));
        player.tap(is_among_best_two(player, name) ? "main.yes_btn" : "main.no_btn");
    }
}

}  // namespace

void play_choice(Player& player, const Plan& /*plan*/) {
    if (player.scene() == SceneLabel::p1_13_0) return play_vote(player);
    player.tap("main.yes_btn");
    player.play_out_scene();
}

}  // namespace tefo
