/*
 * Covers the short scenes before and after the accounts. Three lead-ins ask a yes or no question,
 * and each answer has to remove the buttons and reach the right next scene; the scene after the
 * accounts has to set the hearts and move on. In the second season the same scenes must run
 * through without a press.
 */
#include "support/playtest.h"

namespace tefo {
namespace {

using enum SceneLabel;

class LeadIns : public testing::TestWithParam<const char*> {};

TEST_P(LeadIns, BothAnswersLeadOnAndTheButtonsGo) {
    for (const auto& [label, route, next] :
         {std::tuple{p1_8_0m, "1", p1_8_1}, {p1_8_0n, "2", p1_9_0n}, {p1_8_0c, "3", p1_9_0c}}) {
        for (const std::string answer : {"yes", "no"}) {
            Playtest play{label, {{"route_type", route}}, {.language = GetParam()}};
            play.watch(300_ms);
            play.tap("main.tomei_btn_" + answer);
            EXPECT_EQ(play.clip().label(), answer);
            EXPECT_FALSE(play.offers("main.tomei_btn_yes") || play.offers("main.tomei_btn_no"));
            play.play_out_scene();
            EXPECT_EQ(play.scene(), next);

            // A yes in p1_8_0m is the one case of the six that sets einou_question.
            const bool over_confident = label == p1_8_0m && answer == "yes";
            EXPECT_EQ(play.game().einou_question, over_confident ? 1 : 0);
        }
    }
}

TEST_P(LeadIns, TheBridgeGivesTheHeartsOfTheAccounts) {
    Playtest play{p1_8_3, {{"root_check1", "2,2,0,0,0,0,0,0,0,0,0,0"}}, {.language = GetParam()}};
    play.play_to(p1_9_0);
    EXPECT_EQ(play.game().bak_motivation_skill, 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, LeadIns, testing::ValuesIn(kLanguageWords),
                         [](const auto& test) { return test.param; });

TEST(SecondSeason, TheOfficerAsksNothingAndTheBridgeIsSilent) {
    const SaveValues second{{"shuukai", "2"}, {"einou_kenshuu", "1"}, {"route_type1", "4"}};
    Playtest lead_in{p1_8_0m, second};
    lead_in.play_to(p1_8_1);
    // The value is 1 here although no answer was pressed.
    EXPECT_EQ(lead_in.game().einou_question, 1);

    Playtest bridge{p1_8_3, second};
    // Stops at whichever comes first, a wait for the player or a change of scene. Had the bridge
    // stopped to wait, the scene would still be p1_8_3 and the next check would fail.
    bridge.play_until([&] { return bridge.waiting() || bridge.scene() != p1_8_3; });
    EXPECT_EQ(bridge.scene(), p1_9_0);
}

}  // namespace
}  // namespace tefo
