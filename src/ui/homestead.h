#pragma once

#include "ui/widget.h"

namespace tefo {

/// The backdrop of the player's own farm, with the dog in the yard.
class Homestead final : public Widget {
public:
    explicit Homestead(const Place& place);
};

}  // namespace tefo
