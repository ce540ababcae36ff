#pragma once

#include <cstdint>

#include "stage/picture.h"

namespace tefo {

/// A cream sheet with a shadow and a wax-print border, of any size. Its top left is its position.
class Panel : public Picture {
public:
    /// How wide the printed border is.
    static constexpr double kBand = 40;

    enum class Border : std::uint8_t { top, sides, none };

    Panel(const Place& place, Size size, Border border = Border::top);
};

/// Darkens the whole stage and takes the presses meant for what is behind it.
class Veil final : public Box {
public:
    explicit Veil(const Place& place);
};

}  // namespace tefo
