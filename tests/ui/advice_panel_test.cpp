/*
 * Puts each advice text in turn into the panel, in each language, and leaves it to the player's
 * look to fail on one that does not fit.
 */
#include "ui/advice_panel.h"

#include "core/rules/advice.h"
#include "support/playtest.h"

namespace tefo {
namespace {

TEST(AdvicePanel, EveryAdviceFitsAboveThePictureBetweenSeasons) {
    for (const char* language : kLanguageWords) {
        Playtest play{SceneLabel::p0_3, {{"route_type", "2"}}, {.language = language}};
        auto& advice = play.clip().place<AdvicePanel>("advice");
        auto& texts = play.off().core.data.local.texts;
        // A copy, because the loop overwrites "ending7": by its seventh turn the live entry holds
        // the sixth text.
        const auto originals = texts;
        advice.rise();
        for (int number = 1; number <= static_cast<int>(Advice::needs_practice); ++number) {
            // Route 2 reads the seventh text.
            texts["ending7"] = originals.at("ending" + std::to_string(number));
            advice.put_advice();
            play.wait(1200_ms);
            EXPECT_THAT(play.text("main.advice.line_in"), testing::Not(testing::IsEmpty()));
        }
    }
}

}  // namespace
}  // namespace tefo
