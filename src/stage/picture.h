#pragma once

#include "stage/node.h"

namespace tefo {

/// Shows one image: a file of `art/` ("crops/kale"), a group of one ("ui/kit#coin"), or one made by the game.
class Picture : public Node {
public:
    Picture(const Place& place, std::string_view art, double scale = 1);
    explicit Picture(const Place& place, ImagePtr image = nullptr);

    /// Multiplies its colours, so a white glyph takes this one.
    Color tint{0xFFFFFF};

    void show(std::string_view art) { image_ = art_image(art); }
    void show(ImagePtr image) { image_ = std::move(image); }
    /// Puts the middle of the image, in place of its origin, on the node's position.
    Picture& centred();
    Picture& tinted(Color color);

    void paint(Painter& painter) const override;
    Rect own_bounds() const override;

private:
    Transform placing() const;

    ImagePtr image_;
    bool centred_ = false;
};

/// A rectangle, plain or rounded, whose top left is its position. Its size can be tweened with `tween_value`.
class Box : public Node {
public:
    Box(const Place& place, Size size, const BoxStyle& look);

    double width;
    double height;
    BoxStyle style;

    void paint(Painter& painter) const override;
    Rect own_bounds() const override { return {0, 0, width, height}; }

private:
    mutable ImagePtr image_;
    mutable BoxStyle drawn_style_;
};

}  // namespace tefo
