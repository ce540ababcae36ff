/*
 * Builds a sheet of three tiles from the game's farmer type, last year's crops and the money in
 * hand. add_tile makes the frame, heading and caption and returns a scaled node for the picture.
 * The timeline's labels call light, which restyles the tiles together, so lighting one puts out
 * the others.
 */
#include "scenes/opening/introduction/farm_panel.h"

#include <array>

#include "ui/crops.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Size kTile{394, 304};
constexpr double kPictureScale = 0.8;

}  // namespace

FarmPanel::FarmPanel(const Place& place) : Widget{place}, sheet_{this->place<Panel>("", {344, 696}, Size{1246, 374})} {
    slides = true;
    const int type = game().farmers_type;
    // Indexed by type - 1, so farmers_type must be 1 to 4; at() throws on anything else.
    const std::array lands{_("A small plot"), _("Two fields"), _("A garden"), _("Family land")};
    add_tile(_("Land"), "land", lands.at(type - 1)).place<Picture>("", {}, fmt::format("opening/farm#plot-{}", type));

    Node& crops = add_tile(_("Crops"), "crops", _("Two a season"));
    Point corner{0, 6};
    for (const PastCrop& crop : data().last_year(type, 1, game().einou_vptr)) {
        crops.place<Picture>("", corner, crop_art(crop.vegeNo), 0.64);
        corner = corner + Point{178, 28};
    }

    add_tile(_("Money"), "save_nm", shown_number(game().money)).place<Picture>("", {175, 214}, "opening/farm#savings");
    // The coin goes on the tile itself, outside the scaled room, to line up with the caption: 242
    // + 58 / 2 = 271. back() is the money tile only because it was added last.
    tiles_.back()->place<Picture>("", {kTile.w / 2 - 76, 271}, "ui/kit#coin", 0.48);

    at(1, "taiki").run([this] { light(-1); });
    for (int index = 0; index < 3; ++index) {
        at(6 + 8 * index, fmt::format("on{}", index + 1)).run([this, index] { light(index); });
    }
}

Node& FarmPanel::add_tile(const Words& heading, std::string_view name, const Words& caption) {
    // Each tile finds its place from the number already added: 16, 426, then 836. The third ends
    // at 1230, leaving the same margin of 16 on a sheet 1246 wide.
    const double left = 16 + static_cast<double>(tiles_.size()) * (kTile.w + 16);
    Box& tile = sheet_.place<Box>("", {left, 56}, kTile, BoxStyle{});
    tiles_.push_back(&tile);
    tile.place<Text>("catego", {12, 2}, Size{kTile.w - 24, 62}, heading,
                     TextStyle{.size = 46, .color = palette::kDeepLeaf, .weight = Weight::heavy});
    tile.place<Text>(name, {12, 242}, Size{kTile.w - 24, 58}, caption);
    Node& room = tile.place("", {49, 62});
    room.set({.scale = kPictureScale});
    return room;
}

void FarmPanel::light(int index) {
    for (Box* tile : tiles_) {
        // The test for index >= 0 must come first: with -1, at() would throw.
        const bool lit = index >= 0 && tile == tiles_.at(index);
        tile->style = lit ? BoxStyle{palette::kPaleMaize, 26, palette::kOrange, 8} : BoxStyle{palette::kPaper, 26};
        tile->tween({.y = lit ? 46 : 56}, 400_ms, {.ease = Easing::backOut});
    }
}

}  // namespace tefo
