/*
 * Paints images and boxes as nodes. A picture passes the painter its image, shift and tint, while
 * a box makes its own image when painted and keeps it until its size or style differs.
 */
#include "stage/picture.h"

#include "stage/painter.h"

namespace tefo {

Picture::Picture(const Place& place, std::string_view art, double scale) : Picture{place, art_image(art)} {
    scale_x = scale_y = scale;
}

Picture::Picture(const Place& place, ImagePtr image) : Node{place}, image_{std::move(image)} {}

Picture& Picture::centred() {
    centred_ = true;
    return *this;
}

Picture& Picture::tinted(Color color) {
    tint = color;
    return *this;
}

Transform Picture::placing() const {
    // An image spanning 10 to 50 has its centre at 30, so a shift of -30 makes it span -20 to 20.
    return centred_ && image_ ? Transform::shift(image_->bounds().centre() * -1) : Transform{};
}

void Picture::paint(Painter& painter) const {
    painter.draw(image_, placing(), tint);
}

Rect Picture::own_bounds() const {
    return image_ ? placing()(image_->bounds()) : Rect{};
}

Box::Box(const Place& place, Size size, const BoxStyle& look)
    : Node{place}, width{size.w}, height{size.h}, style{look} {}

void Box::paint(Painter& painter) const {
    if (own_bounds().empty()) return;
    // Size and style are public and may change between paints, so they are compared here.
    if (!image_ || image_->bounds() != own_bounds() || drawn_style_ != style) {
        image_ = box_image({width, height}, style);
        drawn_style_ = style;
    }
    painter.draw(image_);
}

}  // namespace tefo
