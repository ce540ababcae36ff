#pragma once

#include <cstdint>

#include "platform/text_block.h"
#include "stage/palette.h"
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

/// The lettering of a sheet's title.
constexpr TextStyle heading_style(double size = 64, Align align = Align::centre) {
    return {.size = size, .color = palette::kDeepLeaf, .align = align, .weight = Weight::heavy};
}

/// Darkens the whole stage and takes the presses meant for what is behind it.
class Veil final : public Box {
public:
    explicit Veil(const Place& place);
};

}  // namespace tefo
