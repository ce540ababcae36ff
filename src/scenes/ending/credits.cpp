/*
 * Lays out the whole closing screen in the constructor: the backdrop, the logo and the thanks, the
 * cast along the foot, and a column of credits on the right. Nothing has to be called afterwards,
 * as delays alone bring things in. The cast and the column run on separate clocks that start
 * together.
 */
#include "scenes/ending/credits.h"

#include "stage/palette.h"
#include "stage/picture.h"
#include "stage/text.h"
#include "ui/figure.h"

namespace tefo {
namespace {

// The node is made transparent at once, and not when the tween begins, or it would be seen during
// its delay and then vanish.
void fade_in(Node& node, Duration delay) {
    node.set({.alpha = 0});
    node.tween({.alpha = 1}, 600_ms, {.delay = delay});
}

void place_cast(Node& credits) {
    constexpr std::array<std::string_view, 11> kCast{"old-man", "old-woman",   "middle-man", "middle-woman",
                                                     "child-2", "officer",     "child-4",    "woman",
                                                     "husband", "young-woman", "young-man"};
    for (int i = 0; i < static_cast<int>(kCast.size()); ++i) {
        // The figures stand 150 apart, from x 210 to 1710. The first six look right and the other
        // five left, so that both sides turn towards the middle.
        Figure& figure = credits.place<Figure>("", {210.0 + 150 * i, 1050}, kCast.at(i),
                                               i <= 5 ? Facing::right : Facing::left, 0.48);
        figure.face("f7");
        figure.alpha = 0;
        // The first figure fades in from 100 ms and poses at 250 ms, the eleventh from 1100 ms and
        // at 2750 ms, so the poses spread along the row more slowly than the fades.
        figure.tween({.alpha = 1}, 300_ms, {.delay = 100_ms * (i + 1)});
        // `i` is copied because the loop moves on before the call is made. The figure is a child
        // of `credits`, which runs the call.
        credits.after(250_ms * (i + 1), [&figure, i] { figure.pose(i % 2 == 0 ? "pose9" : "hand-raised"); });
    }
}

}  // namespace

Credits::Credits(const Place& place) : Node{place} {
    this->place<Picture>("", {}, "backgrounds/valley-at-dusk");
    this->place<Picture>("", {430, 350}, "opening/title#logo", 0.72).centred();
    this->place<Text>("thanks", {60, 500}, Size{740, 170}, _("Thank you for playing!"),
                      TextStyle{.size = 60, .color = palette::kCream, .weight = Weight::heavy});
    place_cast(*this);

    struct Entry {
        Words heading;
        Words names;
        // The height of the names alone; the heading takes another 66 above them.
        double height;
    };
    // The story, the pictures and the music lead; what the game is built with follows as a small colophon.
    const std::array entries{Entry{_("Story, pictures and music"), _("The Tefo team"), 70},
                             Entry{_("Typeface"), "M PLUS 2 (M+ FONTS Project)", 70},
                             Entry{_("Instruments"), "MuseScore General SoundFont", 70}};
    double top = 96;
    Duration delay = 600_ms;
    for (const Entry& entry : entries) {
        Node& lines = this->place("", {850, top});
        lines.place<Text>(
            "", {}, Size{960, 66}, entry.heading,
            TextStyle{.size = 48, .color = palette::kMaize, .align = Align::left, .weight = Weight::heavy});
        lines.place<Text>("", {0, 66}, Size{960, entry.height}, entry.names,
                          TextStyle{.size = 44, .color = palette::kCream, .align = Align::left, .valign = VAlign::top});
        fade_in(lines, delay);
        // With a height of 70, each entry takes 170: the tops are 96, 266 and 436, and the
        // libraries start at 616. The gap of 100 has to cover the next entry's distance and this
        // heading's 66.
        top += entry.height + 100;
        delay = delay + 600_ms;
    }
    Node& colophon = this->place("", {850, top + 10});
    colophon.place<Text>("", {}, Size{960, 40}, _("Libraries"),
                         TextStyle{.size = 28, .color = palette::kPaleMaize, .align = Align::left});
    colophon.place<Text>("", {0, 40}, Size{960, 76},
                         "SDL, SDL_mixer, SDL_image, Cairo, Pango, librsvg, GLib, pugixml, Boost, {fmt}, spdlog, CLI11",
                         TextStyle{.size = 26, .color = palette::kCream, .align = Align::left, .valign = VAlign::top});
    fade_in(colophon, delay);
    // The screen itself fades in without a delay, while the column's lines wait 600, 1200, 1800
    // and 2400 ms.
    fade_in(*this, {});
}

}  // namespace tefo
