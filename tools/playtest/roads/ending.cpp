/*
 * Sells the harvest to the better of two buyers, reads the final result through to its credits,
 * and lets any other ending scene run out. The offers are compared by the numbers on the screen,
 * read in the format of the current language, and not by the game state.
 */
#include "core/numbers.h"
#include "platform/catalog.h"
#include "playtest/roads.h"

namespace tefo {
namespace {

/// A number on the screen, as its language writes it.
double read_number(const Player& player, const std::string& path) {
    return to_number(plain_number(catalog_locale(), player.text(path)));
}

/// What a buyer's board comes to for the whole harvest.
double worth(const Player& player, const std::string& panel) {
    // A board with a total is taken at its word. Otherwise the price is multiplied by the harvest:
    // 20 for each of 35 makes 700.
    if (!player.text(panel + ".p_t_price").empty()) return read_number(player, panel + ".p_t_price");
    return whole(read_number(player, panel + ".p_price") * read_number(player, "main.syukaku_1_num"));
}

void sell_crops(Player& player) {
    for (;;) {
        player.play_until([&] { return player.scene() != SceneLabel::p1_19_1 || player.offers("main.man1_btn"); },
                          "the offers");
        if (player.scene() != SceneLabel::p1_19_1) return;
        // Equal offers go to man1, as only a higher one on the second panel wins.
        const bool left_pays_more = worth(player, "main.ans_panel2") > worth(player, "main.ans_panel1");
        player.tap(left_pays_more ? "main.man2_btn" : "main.man1_btn");
        player.tap("main.ok_btn");
    }
}

void read_to_the_credits(Player& player) {
    while (player.clip().label() != "credits") player.tap("main.next_btn");
    player.watch(3100_ms);
}

}  // namespace

void play_ending(Player& player, const Plan& /*plan*/) {
    if (player.scene() == SceneLabel::p1_19_1) return sell_crops(player);
    if (player.scene() == SceneLabel::credit) return read_to_the_credits(player);
    player.play_out_scene();
}

}  // namespace tefo
