/*
 * Draws raised buttons from generated SVG, and draws the plate anew when the pointer state
 * changes. `Pressable` scales the whole face, `PushButton` adds a plate with a legend of glyph and
 * words on it, and `StateButton` drives a push button from three labelled frames. The functions in
 * `button` fill in the looks that screens share, and a look is kept by its button because each
 * redraw of the plate needs it.
 */
#include "ui/buttons.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "stage/palette.h"
#include "ui/layers.h"

namespace tefo {
namespace {

// The height of side wall seen below the top face. A pressed plate sinks by 4 less than this, so a
// thin edge stays in view.
constexpr double kDepth = 12;
constexpr double kGlyphWidth = 64;
/// Below this width or height a glyph beside a caption is drawn smaller, to leave the words their size.
constexpr Size kCompact{240, 110};
/// Between a caption and its glyph at full size, so that the two read apart.
constexpr double kGlyphGap = 18;
constexpr Size kRound{112, 112};

// `up` and `over` fill the top face, `side` the wall below it, and `legend` colours both the glyph
// and the words.
struct Paint {
    std::string_view up, over, side;
    Color legend;
};

// The rows stand in the order of `Tone`, whose value is the index. A new tone needs its row here,
// or `at` throws.
const Paint& paint_of(Tone tone) {
    static constexpr std::array<Paint, 4> kPaints{{
        {"#F6B93B", "#FDD873", "#C97F1C", palette::kInk},
        {"#1F6B7E", "#27798F", "#154C5A", palette::kCream},
        {"#2C6B3C", "#357E45", "#1D4A29", palette::kCream},
        {"#B32F24", "#C8392A", "#7F2019", palette::kCream},
    }};
    return kPaints.at(static_cast<std::size_t>(tone));
}

// The foot of the plate stays put and only its top moves. For a height of 116, an unpressed body
// runs from -58 to 58 with a face 104 high; a pressed one runs from -50 to 58 with the same face,
// which leaves 4 of the side.
ImagePtr plate_image(const ButtonLook& look, bool over, bool down) {
    const Paint& paint = paint_of(look.tone);
    const double sunk = down ? kDepth - 4 : 0;
    // A square button without a caption becomes a circle: 112 by 112 gets a radius of 56.
    const double radius = look.size.w == look.size.h && look.caption.empty() ? look.size.h / 2 : 40;
    const Rect body{-look.size.w / 2, sunk - look.size.h / 2, look.size.w, look.size.h - sunk};
    const auto slab = [](const Rect& r, double corner, std::string_view fill, double opacity = 1) {
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)", r.x,
                           r.y, r.w, r.h, corner, fill, opacity);
    };
    const Rect rim = body.grown(6);
    std::string svg = down ? "" : slab({rim.x, rim.y + 8, rim.w, rim.h}, radius + 6, "#3B2A20", 0.22);
    svg += slab(rim, radius + 6, over ? "#FFFFFF" : "#FFF6E3") + slab(body, radius, paint.side) +
           slab({body.x, body.y, body.w, look.size.h - kDepth}, radius, over && !down ? paint.over : paint.up);
    // The highlight follows a corner of radius 40, so a round plate goes without it, and so does a
    // pressed one.
    if (!down && radius < look.size.h / 2) {
        svg += fmt::format(
            R"(<path d="M{} {}q3-22 28-25" fill="none" stroke="#FFF" stroke-opacity=".4" stroke-width="7"/>)",
            body.x + 14, body.y + 38);
    }
    // The margin of 16 holds the rim (6) and the shadow's drop (8). It is the same in each state,
    // so the picture does not shift when states change.
    return markup_image(svg, Rect::centred(look.size).grown(16));
}

}  // namespace

// Nothing happens if the value is unchanged, so a repeated call does not restart the throb. The
// qualified call updates the scale alone and leaves the plate as drawn.
void Pressable::beckon(bool on) {
    if (std::exchange(beckoning_, on) != on) Pressable::pointer_changed();
}

// The endless throb has to be stopped before the scale is set, or it would go on changing it.
// Pressed wins over hovered, and the throb starts only when neither holds, hence from a scale of
// 1.
void Pressable::pointer_changed() {
    constexpr Duration kThrob = 600_ms;
    face.stop_tweens();
    face.set({.scale = pressed() ? 0.96 : hovered() ? 1.04 : 1});
    if (beckoning_ && !hovered() && !pressed()) {
        face.tween({.scale = 1.06}, kThrob,
                   {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
    }
}

namespace button {

ButtonLook next() {
    return {.caption = _("NEXT"), .glyph = "ui/kit#glyph-arrow"};
}

ButtonLook ok() {
    return {.caption = _("OK"), .glyph = "ui/kit#glyph-check"};
}

ButtonLook yes() {
    return {.caption = _("YES"), .tone = Tone::yes, .glyph = "ui/kit#glyph-check", .glyph_first = true};
}

ButtonLook no() {
    return {.caption = _("NO"), .tone = Tone::no, .glyph = "ui/kit#glyph-close", .glyph_first = true};
}

ButtonLook close() {
    return {.size = kRound, .tone = Tone::no, .glyph = "ui/kit#glyph-close"};
}

ButtonLook left() {
    return {.size = kRound, .glyph = "ui/kit#glyph-arrow", .mirrored = true};
}

ButtonLook right() {
    return {.size = kRound, .glyph = "ui/kit#glyph-arrow"};
}

ButtonLook up() {
    return {.size = kRound, .glyph = "ui/kit#glyph-arrow", .turned = -90};
}

ButtonLook down() {
    return {.size = kRound, .glyph = "ui/kit#glyph-arrow", .turned = 90};
}

ButtonLook corner(Words caption) {
    return {.caption = std::move(caption), .size = {224, 110}, .tone = Tone::calm};
}

}  // namespace button

// The plate is placed before the legend, so that the words lie on top of it.
PushButton::PushButton(const Place& place, const ButtonLook& look, Action clicked)
    : Pressable{place}, look_{look}, plate_{face.place<Picture>("")}, legend_{face.place("")} {
    constexpr double kPadding = 12;
    on_click = std::move(clicked);
    hit_area = Rect::centred(look.size).grown(6);
    const Color ink = paint_of(look.tone).legend;
    Rect words = Rect::centred({look.size.w - 2 * kPadding, look.size.h - kDepth});
    if (!look.glyph.empty()) {
        // On a small button the glyph makes room for the words.
        const bool compact = look.size.w < kCompact.w || look.size.h < kCompact.h;
        // A lone glyph keeps its full size even on a small button, as there are no words to make
        // room for.
        const double scale = !look.caption.empty() && compact ? 0.6 : 1;
        const double room = (kGlyphWidth + kGlyphGap) * scale;
        // For a width of 290 the words' box ends at 133, so the glyph's middle is at 101 and the
        // words keep 266 - 82 = 184.
        const double from_middle = look.caption.empty() ? 0 : words.right() - kGlyphWidth * scale / 2;
        Picture& glyph =
            legend_.place<Picture>("", {look.glyph_first ? -from_middle : from_middle, 0}, look.glyph, scale);
        // Multiplying keeps the scale that the picture was placed with; assigning 1 or -1 would
        // undo the 0.6.
        glyph.tinted(ink).scale_x *= look.mirrored ? -1 : 1;
        glyph.rotation = look.turned;
        words.w -= room;
        if (look.glyph_first) words.x += room;
    }
    if (!look.caption.empty()) {
        legend_.place<Text>(
            "btn_name", words.corner(), words.size(), look.caption,
            TextStyle{.size = look.caption_size, .color = ink, .weight = Weight::heavy, .line_height = 1.1});
    }
    // Draws the plate for the first time, and must come after the legend is filled in and both
    // members exist.
    PushButton::pointer_changed();
}

void PushButton::hold_down(bool held) {
    held_ = held;
    pointer_changed();
}

void PushButton::pointer_changed() {
    Pressable::pointer_changed();
    const bool down = held_ || pressed();
    plate_.show(plate_image(look_, hovered(), down));
    // Keeps the legend on the middle of the top face: -6 while it is raised, and 2 once it has
    // sunk by 8.
    legend_.y = down ? 2 : -kDepth / 2;
}

StateButton::StateButton(const Place& place, const ButtonLook& look, std::string_view inner)
    : Clip{place},
      beckons{look.tone == Tone::go},
      button_{this->place<PushButton>(inner.empty() ? name() : inner, {}, look)} {
    set_layer(layer::kControl);
    int frame = 0;
    for (const std::string_view state : {"off", "on", "over"}) {
        add_label(++frame, state);
        add_script(frame, [this, state] {
            // Each state starts without a handler, so moving to "on" by label alone shows a button
            // that takes no click until `offer` gives it one.
            button_.on_click = {};
            button_.visible = state != "off";
            button_.beckon(beckons && state == "on");
            button_.hold_down(state == "over");
        });
    }
}

// The order matters: the script of "on" clears the handler, so it is set after the jump.
void StateButton::offer(Action clicked) {
    go_to("on");
    button_.on_click = std::move(clicked);
}

}  // namespace tefo
