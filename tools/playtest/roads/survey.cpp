/*
 * Plays the survey: four stalls along the street, four report cards, and the graph. `play_survey`
 * asks for the scene anew before each part, so one call can run on from one into the next.
 */
#include <fmt/format.h>

#include "playtest/roads.h"

namespace tefo {
namespace {

void play_street(Player& player, const Plan& plan) {
    // From left to right along the street.
    const auto stalls = plan.cowpea_first ? std::array{kPotato, kKale, kPassionFruit, kCowpea}
                                          : std::array{kTomato, kPotato, kCabbage, kCarrot};
    player.tap("main.ok_btn");
    for (const int vegeNo : stalls) {
        const std::string stall = fmt::format("main.shops.sel_shop_btn_{}", vegeNo);
        // The walk goes only to the right, so a stall listed after one that stands further along
        // would be out of reach. The second before each look lets the last step or closed panel
        // settle.
        for (player.wait(1000_ms); !player.offers(stall); player.wait(1000_ms)) player.tap("main.houkou_R");
        player.tap(stall);
        player.wait(7000_ms);
        player.tap("main.line_cast.close_btn");
    }
    player.wait(1000_ms);
    player.tap("main.next_btn");
}

void play_report(Player& player) {
    for (int card = 1; card <= 4; ++card) {
        player.tap(fmt::format("main.tomei_card_btn{}", card));
        player.wait(1000_ms);
        // Each card is closed again before the next is tapped.
        player.tap("main.ex.ex.close_btn");
    }
    player.wait(1500_ms);
    player.tap("main.next_btn");
}

void play_graph(Player& player) {
    player.watch(3000_ms);
    for (int category = 1; category <= 4; ++category) {
        const std::string button = fmt::format("main.cate_btn2{}", category);
        // Not all four categories need be on offer, and tapping a missing one would wait for it
        // until the player gives up and throws.
        if (!player.offers(button)) continue;
        player.tap(button);
        player.wait(2500_ms);
    }
    player.tap("main.next_btn2");
}

}  // namespace

void play_survey(Player& player, const Plan& plan) {
    if (player.scene() == SceneLabel::p1_12_1) play_street(player, plan);
    if (player.scene() == SceneLabel::p1_12_3) play_report(player);
    if (player.scene() == SceneLabel::p1_12_4) play_graph(player);
    player.play_out_scene();
}

}  // namespace tefo
