/*
 * Draws a strip shifted left by half its width, 590, to centre it on the node, with its text inset
 * 30 at each side.
 */
#include "scenes/opening/banner.h"

#include "scenes/opening/look.h"

namespace tefo {
namespace {

constexpr Size kStrip{1180, 104};

}  // namespace

Banner::Banner(const Place& place, Words words)
    : Node{place},
      line{this->place<Box>("", {-kStrip.w / 2, 0}, kStrip, BoxStyle{palette::kDeepLeaf, 36, palette::kCream, 6})
               .place<Text>("nm", {30, 0}, Size{kStrip.w - 60, kStrip.h}, std::move(words), kLightWords)} {}

}  // namespace tefo
