#pragma once

#include "platform/geometry.h"

namespace tefo {

/// The slate of art/backgrounds/quiz-room.svg, on which the title, the questions and the lesson are shown.
inline constexpr Rect kBlackboard{380, 156, 1180, 660};

}  // namespace tefo
