#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tefo {

struct Brush;

/// Something that can be rasterised at any scale: a drawing, a box, a photograph, a block of text.
/// Making one is cheap; the work is done when it is first measured or drawn.
class Image {
public:
    explicit Image(std::string_view description) : key_{std::hash<std::string_view>{}(description)} {}
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image() = default;

    /// Equal for images that look the same, so that they share their pixels.
    std::size_t key() const { return key_; }
    virtual Rect bounds() const = 0;
    /// The box that painting can mark, which may be tighter than `bounds`. Only it is rasterised.
    virtual Rect inked() const { return bounds(); }
    virtual void paint(const Brush& brush) const = 0;
    /// The colour of a plain rectangle, which needs no pixels of its own.
    virtual std::optional<Color> plain_color() const { return {}; }
    /// Whether other threads may paint it, several at once, after `bounds` has been asked.
    virtual bool paints_on_any_thread() const { return false; }

private:
    std::size_t key_;
};

using ImagePtr = std::shared_ptr<const Image>;

/// Where `art_image` looks.
void set_art_folder(const std::string& folder);
const std::string& art_folder();

/// An SVG file of the art folder ("crops/kale"; the origin is the page's top left) or one group of it
/// ("ui/kit#coin"; the origin is the group's own translation). A missing one is logged and gives null.
ImagePtr art_image(std::string_view name);

/// The page position of a group's origin.
Point art_origin(std::string_view name);

/// SVG elements written by the game itself, cut to `bounds`.
ImagePtr markup_image(const std::string& elements, Rect bounds);

struct BoxStyle {
    Color fill;
    double radius = 0;
    Color border = {0, 0};
    double border_width = 0;

    bool operator==(const BoxStyle&) const = default;
};

ImagePtr box_image(Size size, const BoxStyle& style);

/// A JPEG or a PNG, scaled and cropped to fill `frame`. One that cannot be read, or is larger than the game can
/// hold, is logged and gives null.
ImagePtr photo_image(const std::string& file, Size frame);

/// One image in its place on the stage.
struct DrawItem {
    ImagePtr image;
    Transform transform;
    /// Multiplies the image's colours and its opacity.
    Color tint;
    Rect clip;

    bool operator==(const DrawItem&) const = default;
};

/// A frame, back to front.
using DrawList = std::vector<DrawItem>;

}  // namespace tefo
