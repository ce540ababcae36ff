#pragma once

#include <cstdint>

#include "stage/clip.h"
#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// Makes any picture a button: what is placed in `face` swells under the pointer and sinks when pressed, about the
/// button's origin. It is live while it has a handler.
class Pressable : public Node {
public:
    explicit Pressable(const Place& place) : Node{place}, face{this->place("")} {}

    Node& face;

    /// Makes it throb, to show that it is the thing to press next.
    void beckon(bool on = true);
    void pointer_changed() override;

private:
    bool beckoning_ = false;
};

enum class Tone : std::uint8_t { go, calm, yes, no };

struct ButtonLook {
    Words caption = {};
    Size size = {290, 116};
    Tone tone = Tone::go;
    /// A white picture of `art/`, centred on its origin. It stands alone, or beside the caption.
    std::string_view glyph = {};
    bool glyph_first = false;
    /// The glyph is mirrored, as the arrow of a button that leads back.
    bool mirrored = false;
    /// Degrees that the glyph is turned, clockwise.
    double turned = 0;
    /// The caption shrinks from this size only if it must. Buttons that stand together start from the size at which
    /// the longest of their captions fits in every language, so that they read alike.
    double caption_size = 52;
};

/// The looks that many screens share.
namespace button {

ButtonLook next();
ButtonLook ok();
ButtonLook yes();
ButtonLook no();
ButtonLook close();
ButtonLook left();
ButtonLook right();
ButtonLook up();
ButtonLook down();
/// The end and quit buttons, in the top left corner. A caption of two lines keeps its size there.
ButtonLook corner(Words caption);

/// Where NEXT stands.
inline constexpr Point kNextCorner{1750, 992};

}  // namespace button

/// A raised button with up, over and down looks. Its position is its centre.
class PushButton final : public Pressable {
public:
    PushButton(const Place& place, const ButtonLook& look, Action clicked = {});

    /// Keeps it looking pressed.
    void hold_down(bool held);
    void pointer_changed() override;

private:
    ButtonLook look_;
    Picture& plate_;
    Node& legend_;
    bool held_ = false;
};

/// A control that its host offers and withdraws. Its labels are "off" (not shown), "on" and "over" (shown pressed,
/// takes no click). Its position is its centre.
class StateButton final : public Clip {
public:
    /// The push button inside is named `inner`, or as this one is.
    StateButton(const Place& place, const ButtonLook& look, std::string_view inner = {});

    /// Moves it to "on", with `clicked` as its only handler.
    void offer(Action clicked);
    /// Whether it throbs while it is offered, as those of the tone `go` do unless told otherwise.
    bool beckons;

private:
    PushButton& button_;
};

}  // namespace tefo
