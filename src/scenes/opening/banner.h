#pragma once

#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// A green strip across the top of the screen that says what to do. Its position is the middle of its top edge.
class Banner final : public Node {
public:
    explicit Banner(const Place& place, Words words = {});

    Text& line;
};

}  // namespace tefo
