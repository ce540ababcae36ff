/*
 * Draws a sheet of any size as a single SVG picture, and the dark cover that goes behind one. The
 * picture is put together from a repeating print, a rounded sheet with its shadow, and the bands
 * that the chosen border asks for.
 */
#include "ui/panel.h"

#include <fmt/format.h>

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr std::string_view kWaxPrint = R"(
<pattern id="wax" width="80" height="40" patternUnits="userSpaceOnUse">
 <rect width="80" height="40" fill="#2C6B3C"/>
 <path d="M40 20 60 2 80 20 60 38Z" fill="#EE7F2D"/><path d="M51 20 60 12 69 20 60 28Z" fill="#FFF6E3"/>
 <circle cx="20" cy="20" r="15" fill="#F6B93B"/><circle cx="20" cy="20" r="9" fill="#2C6B3C"/>
 <path d="M20 20h0" stroke="#FFF6E3" stroke-width="9"/>
 <path d="M0 6h0M0 34h0M40 6h0M40 34h0M80 6h0M80 34h0" stroke="#FFF6E3" stroke-width="6"/>
</pattern>)";

ImagePtr panel_image(Size size, Panel::Border border) {
    constexpr double kShadow = 10;
    std::string bands;
    if (border == Panel::Border::top) bands = fmt::format(R"(<rect width="{}" height="40"/>)", size.w);
    if (border == Panel::Border::sides) {
        // Turning the band by 90 degrees lays it to the left of its origin, so each shift names
        // the band's right edge: 40 for the left band, the full width for the right one.
        for (const double right : {Panel::kBand, size.w}) {
            bands += fmt::format(R"svg(<rect width="{}" height="40" transform="translate({}) rotate(90)"/>)svg", size.h,
                                 right);
        }
    }
    // The bands have square ends, and the clip cuts them to the sheet's rounded corners. The
    // picture's bounds are 10 taller than the sheet, to leave room for the shadow.
    return markup_image(
        fmt::format(R"svg({0}<clipPath id="edge"><rect id="sheet" width="{1}" height="{2}" rx="32"/></clipPath>
        <use href="#sheet" y="{3}" fill="#3B2A20" fill-opacity=".22"/><use href="#sheet" fill="#FFF6E3"/>
        <g clip-path="url(#edge)" fill="url(#wax)">{4}</g>)svg",
                    kWaxPrint, size.w, size.h, kShadow, bands),
        {0, 0, size.w, size.h + kShadow});
}

}  // namespace

Panel::Panel(const Place& place, Size size, Border border) : Picture{place, panel_image(size, border)} {}

Veil::Veil(const Place& place) : Box{place, kStage.size(), {palette::kInk.faded(0.6)}} {
    covers = true;
    veils = true;
}

}  // namespace tefo
