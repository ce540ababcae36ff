#pragma once

#include "stage/node.h"

namespace tefo {

/// The last screen: the cast waves goodbye under the evening sky, and what the game is made with fades in above them.
/// Place it at the origin.
class Credits final : public Node {
public:
    explicit Credits(const Place& place);
};

}  // namespace tefo
