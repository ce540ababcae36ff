/*
 * Plays the harvest report scenes from a prepared save to their end and checks where they lead,
 * which cues they give and what is said. harvest() builds that save: route, slot_atari and the two
 * qualities vary, while the crops and prices stay fixed. One test compares the final scene and the
 * cues, the other gathers the spoken text while the scene runs.
 */
#include "support/playtest.h"

namespace tefo {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

SaveValues harvest(std::string route, std::string slot_atari, std::string qualities) {
    return {{"route_type", route},
            {"slot_atari", slot_atari},
            {"quality_vegetable", qualities},
            {"crop_vegetable", "150,120"},
            {"price_vegetable", "1.2,1.1"}};
}

TEST(HarvestReport, EachRouteTalksAndLeadsToTheSales) {
    // Routes 1 and 4 share the label p1_18_0, so it is the route in the save that tells these two
    // runs apart.
    const std::array<std::pair<SceneLabel, SaveValues>, 4> reports{{{SceneLabel::p1_18_0, harvest("1", "1", "5,1")},
                                                                    {SceneLabel::p1_18_0n, harvest("2", "4", "2,3")},
                                                                    {SceneLabel::p1_18_0c, harvest("3", "3", "4,3")},
                                                                    {SceneLabel::p1_18_0, harvest("4", "1", "2,3")}}};
    for (const char* language : kLanguageWords) {
        for (const auto& [label, values] : reports) {
            Playtest play{label, values, {.language = language}};
            play_scene(play, {});
            EXPECT_EQ(play.scene(), SceneLabel::p1_19_1);
            const auto cues = play.take_cues();
            EXPECT_THAT(cues, IsSupersetOf({"me:p7", "sound:p67"}));
            EXPECT_EQ(std::ranges::count(cues, "sound:p2"), 4);
        }
    }
}

TEST(HarvestReport, ABumperHarvestIsBadNewsEvenForAFarmerAlone) {
    SaveValues alone = harvest("1", "3", "5,5");
    alone["wife_join"] = "0";
    Playtest play{SceneLabel::p1_18_0, alone};
    std::string said;
    // Set before the scene is played, since the text is gathered look by look; a line that the
    // next one replaces is still in said at the end.
    play.on_look = [&] { said += play.text("main.fuki"); };
    play.play_out_scene();
    EXPECT_THAT(said, testing::AllOf(HasSubstr("Prices will tumble"), HasSubstr("We can still sell it well")));
}

}  // namespace
}  // namespace tefo
