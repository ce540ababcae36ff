#include "core/scene_label.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

namespace tefo {
namespace {

using enum SceneLabel;

/// Each label with its text, in the order of the enum. A label left out, or one out of order, stops the build below.
constexpr std::array<std::pair<SceneLabel, std::string_view>, kSceneLabelCount> kTexts{{
    {p0_0, "p0_0"},       {p0_2, "p0_2"},       {p0_3, "p0_3"},         {p0_4, "p0_4"},         {p0_5, "p0_5"},
    {p0_7, "p0_7"},       {p1_8_0m, "p1_8_0m"}, {p1_8_0n, "p1_8_0n"},   {p1_8_0c, "p1_8_0c"},   {p1_8_1, "p1_8_1"},
    {p1_8_3, "p1_8_3"},   {p1_9_0, "p1_9_0"},   {p1_9_0n, "p1_9_0n"},   {p1_9_0c, "p1_9_0c"},   {p1_9_1, "p1_9_1"},
    {p1_9_4, "p1_9_4"},   {p1_10_0, "p1_10_0"}, {p1_10_1, "p1_10_1"},   {p1_12_0, "p1_12_0"},   {p1_12_1, "p1_12_1"},
    {p1_12_2, "p1_12_2"}, {p1_12_3, "p1_12_3"}, {p1_12_4, "p1_12_4"},   {p1_13_0, "p1_13_0"},   {p1_13_0n, "p1_13_0n"},
    {p1_14_0, "p1_14_0"}, {p1_14_1, "p1_14_1"}, {p1_7_1, "p1_7_1"},     {p1_6_0, "p1_6_0"},     {p1_6_0n, "p1_6_0n"},
    {p1_6_1, "p1_6_1"},   {p1_17_0, "p1_17_0"}, {p1_17_0n, "p1_17_0n"}, {p1_17_0c, "p1_17_0c"}, {p1_17_1, "p1_17_1"},
    {p1_16_0, "p1_16_0"}, {p1_16_1, "p1_16_1"}, {p1_18_0, "p1_18_0"},   {p1_18_0n, "p1_18_0n"}, {p1_18_0c, "p1_18_0c"},
    {p1_19_1, "p1_19_1"}, {credit, "credit"},
}};

/// Every entry stands at its label's place and has a text of its own; an entry left out is an empty one at the end.
constexpr bool one_text_each() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<std::size_t>(kTexts[i].first) != i || kTexts[i].second.empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kTexts[j].second == kTexts[i].second) return false;
        }
    }
    return true;
}
static_assert(one_text_each(), "kTexts must give each scene label, in the enum's order, a text of its own");

}  // namespace

std::string_view to_text(SceneLabel label) {
    return kTexts.at(static_cast<std::size_t>(label)).second;
}

std::optional<SceneLabel> scene_label_from_text(std::string_view text) {
    const auto* found = std::ranges::find(kTexts, text, &std::pair<SceneLabel, std::string_view>::second);
    if (found == kTexts.end()) return std::nullopt;
    return found->first;
}

std::ostream& operator<<(std::ostream& out, SceneLabel label) {
    const auto number = static_cast<std::size_t>(label);
    return number < kTexts.size() ? out << kTexts[number].second : out << "SceneLabel " << number;
}

}  // namespace tefo
