#pragma once

#include "stage/palette.h"
#include "stage/text.h"

namespace tefo {

/// Words on a dark ground.
inline constexpr TextStyle kLightWords{.size = 54, .color = palette::kCream, .weight = Weight::heavy};

}  // namespace tefo
