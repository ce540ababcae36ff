#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/detail/brush.h"
#include "platform/image.h"
#include "platform/log.h"

namespace tefo {
namespace {

using Pixels = Owned<SDL_Surface, SDL_FreeSurface>;

class PhotoImage final : public Image {
public:
    PhotoImage(const std::string& file, Pixels pixels, Size frame)
        : Image{fmt::format("{} {} {}", file, frame.w, frame.h)}, pixels_{std::move(pixels)}, frame_{frame} {}

    Rect bounds() const override { return Rect::of(frame_); }

    void paint(const Brush& brush) const override {
        const Pixels wide{SDL_ConvertSurfaceFormat(pixels_.get(), SDL_PIXELFORMAT_RGB888, 0)};
        if (!wide) return;
        const Surface source{cairo_image_surface_create_for_data(static_cast<unsigned char*>(wide->pixels),
                                                                 CAIRO_FORMAT_RGB24, wide->w, wide->h, wide->pitch)};
        const double scale = std::max(frame_.w / wide->w, frame_.h / wide->h);
        brush.trace(bounds());
        cairo_translate(brush.cairo, frame_.w / 2, frame_.h / 2);
        cairo_scale(brush.cairo, scale, scale);
        cairo_set_source_surface(brush.cairo, source.get(), -wide->w / 2.0, -wide->h / 2.0);
        cairo_pattern_set_extend(cairo_get_source(brush.cairo), CAIRO_EXTEND_PAD);
        // The finer filter is slow, and only shows on a picture that shrinks by half or more.
        cairo_pattern_set_filter(cairo_get_source(brush.cairo),
                                 scale < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        cairo_fill(brush.cairo);
    }

private:
    Pixels pixels_;
    Size frame_;
};

}  // namespace

ImagePtr photo_image(const std::string& file, Size frame) {
    log::trace(fmt::format("photograph {}", file));
    Pixels pixels{IMG_Load(file.c_str())};
    if (!pixels) {
        log::error(fmt::format("cannot read the picture {}: {}", file, IMG_GetError()));
        return nullptr;
    }
    return std::make_shared<PhotoImage>(file, std::move(pixels), frame);
}

}  // namespace tefo
