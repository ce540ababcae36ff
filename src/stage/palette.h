/*
 * Fixes the drawing colours at compile time, `inline` so that every source file that includes them
 * shares one definition.
 */
#pragma once

#include "platform/geometry.h"

/// The colours of the game's pictures, for what the code draws beside them.
namespace tefo::palette {

// The bubble's markup in `src/ui/bubble.cpp` spells out the digits of this, `kCream` and `kLake`,
// so a change here must be made there too.
inline constexpr Color kInk{0x3B2A20};
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kCream{0xFFF6E3};
inline constexpr Color kPaper{0xF7E7C3};
inline constexpr Color kSoil{0xA4552E};
inline constexpr Color kDeepSoil{0x6E3A22};
inline constexpr Color kLeaf{0x4F9D45};
inline constexpr Color kDeepLeaf{0x2C6B3C};
inline constexpr Color kYoungLeaf{0xA5CF5B};
inline constexpr Color kSky{0xBFE6F2};
inline constexpr Color kLake{0x2F8FA6};
inline constexpr Color kDeepLake{0x1F6B7E};
inline constexpr Color kMaize{0xF6B93B};
inline constexpr Color kPaleMaize{0xFDE3A0};
inline constexpr Color kOrange{0xEE7F2D};
inline constexpr Color kTomato{0xD9412F};
inline constexpr Color kDeepTomato{0xB32F24};
inline constexpr Color kPlum{0x7A3E7E};

}  // namespace tefo::palette
