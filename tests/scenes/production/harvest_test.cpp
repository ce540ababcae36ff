/*
 * Steers the harvest event to a chosen outcome and checks what follows from it: the reels, the
 * crop, the end of the game and the report scene. bring_about has to run just before the event is
 * started, since any draw in between would move the random sequence on.
 */
#include "core/rules/harvest.h"

#include <gmock/gmock.h>

#include "playtest/roads.h"
#include "scenes/production/reel.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using enum SceneLabel;

/// Runs the game's chance on until its next draw is the event.
void bring_about(Player& play, Atari atari) {
    // Tries each draw on a copy, so looking costs nothing; only a miss advances the real generator
    // by one. When the loop ends, the game's own next draw gives the wanted event.
    Random& random = play.off().random;
    while (draw_event(play.game(), Random{random}.below(100)) != atari) random.uniform();
}

std::vector<int> marks_shown(Player& play) {
    std::vector<int> marks;
    for (const auto& child : play.clip().children()) {
        if (const auto* reel = dynamic_cast<const Reel*>(child.get())) marks.push_back(reel->mark_shown());
    }
    return marks;
}

TEST(HarvestEvent, IsIntroducedAndLeadsToTheRoutesReport) {
    // Indexed by route - 1; routes 1 and 4 share a report.
    const std::array reports{p1_18_0, p1_18_0n, p1_18_0c, p1_18_0};
    for (int route = 1; route <= 4; ++route) {
        Playtest play{p1_16_0, {{"route_type", std::to_string(route)}}, {.language = kLanguageWords.at(route - 1)}};
        play.wait(4000_ms);
        for (int caption = 0; caption < 5; ++caption) play.watch(1000_ms);
        play_production(play, {});
        bring_about(play, Atari::good);
        play_production(play, {});
        EXPECT_EQ(play.scene(), reports.at(route - 1));
        EXPECT_EQ(play.game().slot_atari, 2);
    }
}

TEST(HarvestEvent, DrawsOnceAndShowsEachEventOnTheReels) {
    for (const char* language : kLanguageWords) {
        for (int number = 0; number < 8; ++number) {
            const auto atari = static_cast<Atari>(number);
            const EventEffects& event = effects_of(atari);
            Playtest play{p1_16_1, {{"route_type", "4"}}, {.language = language}};
            bring_about(play, atari);
            play.tap("main.start_btn");
            EXPECT_FALSE(play.offers("main.start_btn"));
            // Taken right after the start, when the outcome is already settled. The comparison at
            // the end shows that stopping the reels changes nothing in the game.
            const GameState drawn = play.game();
            EXPECT_EQ(drawn.crop_vegetable[1] == 0, event.is_disaster());
            play.tap("main.stop_btn");
            EXPECT_FALSE(play.offers("main.stop_btn"));
            play.wait(3000_ms);
            EXPECT_THAT(marks_shown(play), testing::ElementsAreArray(event.stop_no_dt));
            play.watch(7000_ms);
            EXPECT_EQ(play.game_over(), event.is_disaster());
            EXPECT_EQ(play.offers("main.next_btn"), !event.is_disaster());
            EXPECT_EQ(play.game(), drawn);
        }
    }
}

}  // namespace
}  // namespace tefo
