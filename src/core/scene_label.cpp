#include "core/scene_label.h"

#include <algorithm>
#include <array>

namespace tefo {
namespace {

constexpr std::array<std::string_view, kSceneLabelCount> kTexts{
    "p0_0",    "p0_2",    "p0_3",     "p0_4",     "p0_5",    "p0_7",     "p1_8_0m",  "p1_8_0n", "p1_8_0c",
    "p1_8_1",  "p1_8_3",  "p1_9_0",   "p1_9_0n",  "p1_9_0c", "p1_9_1",   "p1_9_4",   "p1_10_0", "p1_10_1",
    "p1_12_0", "p1_12_1", "p1_12_2",  "p1_12_3",  "p1_12_4", "p1_13_0",  "p1_13_0n", "p1_14_0", "p1_14_1",
    "p1_7_1",  "p1_6_0",  "p1_6_0n",  "p1_6_1",   "p1_17_0", "p1_17_0n", "p1_17_0c", "p1_17_1", "p1_16_0",
    "p1_16_1", "p1_18_0", "p1_18_0n", "p1_18_0c", "p1_19_1", "credit"};

}  // namespace

std::string_view to_text(SceneLabel label) {
    return kTexts.at(static_cast<std::size_t>(label));
}

std::optional<SceneLabel> scene_label_from_text(std::string_view text) {
    const auto* found = std::ranges::find(kTexts, text);
    if (found == kTexts.end()) return std::nullopt;
    return static_cast<SceneLabel>(found - kTexts.begin());
}

}  // namespace tefo
