/*
 * Shows the season's purchases as icons in a tray with four fixed slots: two for seed, then
 * pesticide and tools. Each look at the shop's counts adds what is missing and refreshes what is
 * there, but takes nothing away. The tray stays hidden until the first icon appears.
 */
#include "ui/owned_inputs.h"

#include "ui/panel.h"

namespace tefo {
namespace {

constexpr std::array<Point, 4> kSlots{{{80, 78}, {216, 78}, {80, 214}, {216, 214}}};
constexpr Rect kDisc = Rect::centred({124, 124});
constexpr double kPacketScale = 0.46;
constexpr double kToolScale = 1.35;

}  // namespace

OwnedInputs::OwnedInputs(const Place& place)
    : Widget{place}, tray_{this->place<Panel>("", {}, Size{296, 292}, Panel::Border::none)} {
    tray_.visible = false;
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        tray_.place<Box>("", kSlots.at(slot) + kDisc.corner(), kDisc.size(), BoxStyle{palette::kPaper, kDisc.w / 2});
        // The names run from "own_icon3" for slot 0 to "own_icon6" for slot 3.
        icons_.at(slot) = &tray_.place<Picture>("own_icon" + std::to_string(slot + 3), kSlots.at(slot));
        icons_.at(slot)->visible = false;
    }
    at(1).run([this] { put_own_icon(); });
}

void OwnedInputs::put_own_icon() {
    const auto& bought = game().seed_shop;
    for (int crop = 0; crop < 2; ++crop) {
        // Quality seed wins when both kinds were bought, as a crop has one slot. Its packets are
        // numbered after the standard ones, `kCropCount` further on.
        const bool fine = bought.at(quality_seed_index(crop)) != 0;
        if (!fine && bought.at(standard_seed_index(crop)) == 0) continue;
        const int packet = game().use_vegetable.at(crop) + (fine ? kCropCount : 0);
        show_icon(crop, "ui/seed-packets#v" + std::to_string(packet), kPacketScale);
    }
    if (bought.at(kPesticideIndex) != 0) show_icon(2, "ui/kit#input-sprayer", kToolScale);
    if (bought.at(kToolsIndex) != 0) show_icon(3, "ui/kit#input-hoe", kToolScale);
}

void OwnedInputs::show_icon(std::size_t slot, const std::string& art, double scale) {
    Picture& icon = *icons_.at(slot);
    icon.show(art);
    // An icon already on show may change its picture, but does not pop in again at every look.
    if (icon.visible) return;
    tray_.visible = true;
    icon.set({.scale = scale / 2, .visible = true});
    icon.tween({.scale = scale}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
}

}  // namespace tefo
