#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/detail/brush.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"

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

/// What a decoded photograph may take: some 160 MB while it is painted. A camera's largest pictures fit.
constexpr int kMostPixels = 40'000'000;
constexpr int kLongestSide = 16384;

int big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i)
        value = value * 256 + static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The width and height that a JPEG's or a PNG's header gives, without decoding it.
std::optional<std::pair<int, int>> size_in_header(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= 24) {
        return std::pair{big_endian(bytes, 16, 4), big_endian(bytes, 20, 4)};
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // Segments follow one another up to the frame header, which holds the size.
    for (std::size_t at = 2; at + 9 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const int marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool frame_header =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame_header) return std::pair{big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
        at += 2 + static_cast<std::size_t>(big_endian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

std::string refusal(std::string_view bytes) {
    const std::optional<std::pair<int, int>> size = size_in_header(bytes);
    if (!size) return "it is neither a JPEG nor a PNG picture";
    const auto [width, height] = *size;
    const bool fits = width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
                      static_cast<std::int64_t>(width) * height <= kMostPixels;
    return fits ? "" : fmt::format("{} by {} pixels is more than the game can hold", width, height);
}

}  // namespace

ImagePtr photo_image(const std::string& file, Size frame) {
    log::trace(fmt::format("photograph {}", file));
    std::string bytes;
    try {
        bytes = read_file(file).value_or("");
    } catch (const FileError& error) {
        log::error(error.what());
        return nullptr;
    }
    if (const std::string refused = refusal(bytes); !refused.empty()) {
        log::error(fmt::format("cannot read the picture {}: {}", file, refused));
        return nullptr;
    }
    Pixels pixels{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
    if (!pixels) {
        log::error(fmt::format("cannot read the picture {}: {}", file, IMG_GetError()));
        return nullptr;
    }
    return std::make_shared<PhotoImage>(file, std::move(pixels), frame);
}

}  // namespace tefo
