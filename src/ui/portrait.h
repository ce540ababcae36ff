#pragma once

#include "stage/picture.h"

namespace tefo {

/// Somebody's head and shoulders in a square frame, whose top left is its position.
class Portrait final : public Box {
public:
    /// `who` is as for a `Figure`.
    Portrait(const Place& place, std::string_view who, double side);
};

}  // namespace tefo
