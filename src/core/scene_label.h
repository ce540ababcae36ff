#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace tefo {

/// The scenes, in the order of the scene timeline's frames. A suffix n marks the variant for route 2, c for route 3.
enum class SceneLabel {
    p0_0,     // title
    p0_2,     // farmer type
    p0_3,     // name entry
    p0_4,     // introduction
    p0_5,     // route selection
    p0_7,     // door walk
    p1_8_0m,  // season lead-in
    p1_8_0n,
    p1_8_0c,
    p1_8_1,  // accounts
    p1_8_3,  // bridge to the meeting
    p1_9_0,  // meeting lead-in
    p1_9_0n,
    p1_9_0c,
    p1_9_1,    // business meeting
    p1_9_4,    // meeting lead-out
    p1_10_0,   // quiz
    p1_10_1,   // talk after the quiz
    p1_12_0,   // survey lead-in
    p1_12_1,   // market survey
    p1_12_2,   // talk after the survey
    p1_12_3,   // survey report
    p1_12_4,   // crop comparison
    p1_13_0,   // crop vote
    p1_13_0n,  // crop agreement
    p1_14_0,   // action-plan lead-in
    p1_14_1,   // action plan
    p1_7_1,    // in-field training
    p1_6_0,    // purchase lead-in
    p1_6_0n,
    p1_6_1,   // purchase
    p1_17_0,  // planting lead-in
    p1_17_0n,
    p1_17_0c,
    p1_17_1,  // planting
    p1_16_0,  // harvest-event lead-in
    p1_16_1,  // harvest event
    p1_18_0,  // harvest report
    p1_18_0n,
    p1_18_0c,
    p1_19_1,  // sales
    credit,   // final result
};

inline constexpr int kSceneLabelCount = static_cast<int>(SceneLabel::credit) + 1;

std::string_view to_text(SceneLabel label);
std::optional<SceneLabel> scene_label_from_text(std::string_view text);
/// Writes the label's text, so that a test's message names the scene.
std::ostream& operator<<(std::ostream& out, SceneLabel label);

}  // namespace tefo
