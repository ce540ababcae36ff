#pragma once

#include "stage/node.h"

namespace tefo {

/// One, two or three coins on a tag, for a low, middling or high price rating. Its position is its centre.
class PriceMark final : public Node {
public:
    PriceMark(const Place& place, double price);
};

}  // namespace tefo
