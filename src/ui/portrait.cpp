/*
 * Shows a figure's head in a rounded square, layered as sky, masked figure and rim, with every
 * measure taken from the side.
 */
#include "ui/portrait.h"

#include "stage/palette.h"
#include "ui/figure.h"

namespace tefo {

Portrait::Portrait(const Place& place, std::string_view who, double side)
    : Box{place, {side, side}, {palette::kSky, side / 6}} {
    const double rim = side / 16;
    const double scale = side / 262;
    Node& window = this->place("");
    window.mask = own_bounds().grown(-rim);
    Figure& figure = window.place<Figure>("", {}, who, Facing::right, scale);
    // Solves for the position that brings the point 18 below the head's centre, in the figure's
    // own units, to the middle of the square.
    const Point feet = own_bounds().centre() - (figure.own_head().centre() + Point{0, 18}) * scale;
    figure.set({.x = feet.x, .y = feet.y});
    figure.has_shadow = false;
    // Placed last to lie over the figure, and 1 wider than the mask's inset so that it covers the
    // cut edge.
    this->place<Box>("", {}, Size{side, side},
                     BoxStyle{palette::kCream.faded(0), side / 6, palette::kDeepLake, rim + 1});
}

}  // namespace tefo
