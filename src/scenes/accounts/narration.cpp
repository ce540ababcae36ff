/*
 * Builds a banner with a portrait, words and a mark for going on, and keeps it hidden until a
 * short wait is over.
 */
#include "scenes/accounts/narration.h"

#include "core/timeline/root.h"
#include "stage/palette.h"
#include "ui/bubble.h"
#include "ui/layers.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

/// Short of the panes' heads, which start at 170, shadow included.
constexpr Rect kBanner{256, 4, 1336, 156};

}  // namespace

Narration::Narration(const Place& place, std::string_view who, const Words& words) : Node{place} {
    set_layer(layer::kBubble);
    set({.x = kBanner.x, .y = kBanner.y});
    // The shadow reaches 4 + 8 + 156 = 168, just short of the 170 where the heads begin.
    this->place<Box>("", {0, 8}, kBanner.size(), BoxStyle{palette::kInk.faded(0.2), 44});
    this->place<Box>("", {}, kBanner.size(), BoxStyle{palette::kCream, 44, palette::kLake, 6});
    this->place<Portrait>("", {22, 14}, who, 128);
    this->place<Text>("nm", {176, 6}, Size{1064, 144}, words,
                      TextStyle{.size = 50, .align = Align::left, .min_size = 42});
    this->place<GoOnMark>("", {kBanner.w - 56, kBanner.h - 50}, *this);
    visible = false;
    // Everything is in place before the wait starts, so the banner appears whole.
    after(ClickToContinue::fuki_wait, [this] { visible = true; });
}

}  // namespace tefo
