#pragma once

#include "stage/palette.h"
#include "stage/text.h"

namespace tefo {

/// The heading of a panel.
inline constexpr TextStyle kHeading{.size = 64, .color = palette::kDeepLeaf, .weight = Weight::heavy};
/// Words on a dark ground.
inline constexpr TextStyle kLightWords{.size = 54, .color = palette::kCream, .weight = Weight::heavy};

}  // namespace tefo
