/*
 * Plays the season's work: buying seeds and tools, planting, and the harvest. Purchases are
 * weighed by the prices and the purse in the game state but made by taps, and they stop once the
 * money is below zero. Planting keeps a `PlantingWork` of its own beside the game's to know which
 * button is due, so each tap there needs its matching `press`.
 */
#include <fmt/format.h>

#include <array>
#include <map>

#include "core/rules/planting.h"
#include "core/rules/purchase.h"
#include "playtest/roads.h"

namespace tefo {
namespace {

void buy(Player& player, int strip, int panel) {
    player.tap(fmt::format("main.s_panel{}.s_panel.s_panel_{}.buy_btn", strip, panel));
    // Callers look at the purse right after this, so the purchase gets time to take effect.
    player.watch(1300_ms);
}

void buy_seeds(Player& player, const Plan& plan) {
    const GameState& game = player.game();
    const GameData& data = player.off().core.data;
    const std::vector<SeedOffer> offers = seed_offers(game);
    // With quality seed each crop has two panels, plain then quality, so the choices start at 2
    // and 4. Without it they are 1 and 2.
    const int per_crop = is_quality_seed(offers[1].item) ? 2 : 1;
    for (const int crop : {0, 1}) {
        // Buying for the first crop keeps back the price of seed for the second. With 100 in the
        // purse, quality seed at 70 and the other seed at 40, 110 is too much, and panel 2 becomes
        // 1.
        const int still_needed = crop == 0 ? seed_price(data, game.use_vegetable[1]) : 0;
        int panel = per_crop * (crop + 1);
        const bool too_dear = seed_price(data, offers.at(panel - 1).item) + still_needed > game.money;
        // With one panel for each crop this takes away 0, so the only seed is bought whatever it
        // costs.
        if (too_dear && !plan.spendthrift) panel -= per_crop - 1;
        if (panel == 4) {
            player.tap("main.s_panel1.next_btn");
            player.watch(600_ms);
        }
        buy(player, 1, panel);
        if (game.money < 0) return;
    }
}

void play_purchase(Player& player, const Plan& plan) {
    const GameState& game = player.game();
    player.tap("main.ex.ok_btn");
    player.watch(2500_ms);
    buy_seeds(player, plan);
    // One farm tool does as much for the harvest as four.
    for (int tool = kPesticide; tool <= (plan.spendthrift ? kToolCount : kPesticide + 1) && game.money >= 0; ++tool) {
        if (!is_tool_for_sale(game, tool)) continue;
        // A tool that is too dear is passed over, and the next may still be bought.
        if (!plan.spendthrift && tool_price(game, player.off().core.data, tool) > game.money) continue;
        if (player.offers("main.s_panel2.sel_btn")) {
            player.tap("main.s_panel2.sel_btn");
            player.watch(1100_ms);
        }
        buy(player, 2, tool);
    }
    if (game.money >= 0) player.tap("main.next_btn");
}

/// Plants to the crop's target at the steady pace that the time allows, and lets the clock run out.
void play_planting(Player& player) {
    // In the order of `Operation`, whose value is the index here.
    constexpr std::array kButtons{"d_btn", "s_btn", "space_btn", "f_btn", "p_btn"};
    const int vegeNo = player.game().use_vegetable[0];
    const std::optional<PlantingFigures> figures = planting_figures(vegeNo);
    if (!figures) return;
    player.tap("main.demo_btn");
    player.watch(6000_ms);
    player.tap("main.start_btn");
    std::map<Operation, Point> places;
    PlantingWork work{*figures, false};
    while (work.ok_count < player.off().core.data.crop(vegeNo).sakuzuke) {
        // Each button is awaited once and its place kept, so that later taps need no search and
        // the pace stays steady.
        if (!places.contains(work.now_com)) {
            places[work.now_com] =
                player.await(fmt::format("main.btn_all.{}", kButtons.at(static_cast<int>(work.now_com)))).at;
        }
        player.tap(places[work.now_com]);
        work.press(work.now_com);
        player.wait(200_ms);
        // The player's own count has to be put back to the first row by hand, after the game has
        // had time to deal with the full field.
        if (work.field_is_full()) {
            player.watch(1100_ms);
            work.dan_n = 1;
        }
    }
    player.watch(300_ms);
    player.await("main.next_btn");
    player.watch(1000_ms);
    player.tap("main.next_btn");
}

void play_harvest(Player& player) {
    player.tap("main.start_btn");
    player.tap("main.stop_btn");
    player.watch(3500_ms);
    // Tapping by path waits for its target and throws if it never comes, so a lost game must not
    // ask for the next button.
    if (player.clip().label() != "gameover") player.tap("main.next_btn");
}

}  // namespace

void play_production(Player& player, const Plan& plan) {
    switch (player.off().main.label()) {
        case SceneLabel::p1_6_1: play_purchase(player, plan); break;
        case SceneLabel::p1_17_1: play_planting(player); break;
        case SceneLabel::p1_16_0: player.tap("main.next_btn"); break;
        case SceneLabel::p1_16_1: play_harvest(player); break;
        default: break;
    }
    player.play_out_scene();
}

}  // namespace tefo
