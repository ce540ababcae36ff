#pragma once

#include "stage/node.h"

namespace tefo {

/// A hand that keeps tapping at its position, from below unless it is turned clockwise by `degrees`.
class PointingHand final : public Node {
public:
    explicit PointingHand(const Place& place, double degrees = 0);
};

}  // namespace tefo
