/*
 * Runs the dog through spins and a long stretch of idling, noting each label seen, and compares
 * the game's random numbers with a copy taken beforehand.
 */
#include "ui/dog.h"

#include <set>

#include "support/playtest.h"
#include "ui/homestead.h"

namespace tefo {
namespace {

TEST(Dog, SpinsAtAClickAndGoesBackToAllItsIdlesWithoutUsingTheGamesChance) {
    Playtest play{SceneLabel::p0_3};
    play.clip().astop();
    Homestead& farm = play.off().main.place<Homestead>("farm");
    // In front of the scene, whose words it hides on purpose.
    farm.veils = true;
    auto& dog = dynamic_cast<Dog&>(*farm.children().back());
    Random untouched = play.off().random;

    play.tap("farm.dog");
    play.watch(2000_ms);
    play.tap("farm.dog");
    // Only 600 ms would be left of the first spin, so 2599 ms shows that the second click began a
    // full one.
    play.wait(2599_ms);
    EXPECT_EQ(dog.label(), "kaiten") << "a second click starts the spin again";
    play.wait(1_ms);

    std::set<std::string> seen;
    for (int step = 0; step < 400; ++step) {
        if (seen.insert(dog.label()).second) play.watch(700_ms);
        play.wait(400_ms);
    }
    // The set is sorted, so this is not the order of appearance. "kaiten" is absent, so the spin
    // was over at 2600 ms.
    EXPECT_THAT(seen, testing::ElementsAre("r0", "r1", "r2", "r2b", "r3", "r4"));
    EXPECT_EQ(play.off().random.uniform(), untouched.uniform());
}

}  // namespace
}  // namespace tefo
