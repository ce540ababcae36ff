#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

// libjpeg's header needs FILE and size_t declared before it.
#include <jpeglib.h>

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

/// A picture's size, or why its header cannot be read.
struct Measured {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string reason;
};

/// What a decoded photograph may take: some 160 MB while it is painted. A camera's largest pictures fit.
constexpr int kMostPixels = 40'000'000;
constexpr int kLongestSide = 16384;

/// Reads a JPEG's markers as the decoder reads them, up to its first scan, and gives up on a fault with libjpeg's
/// reason.
struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    std::string reason;

    static void fail(j_common_ptr common) {
        auto& reader = *static_cast<JpegReader*>(common->client_data);
        std::array<char, JMSG_LENGTH_MAX> message{};
        (*common->err->format_message)(common, message.data());
        reader.reason = message.data();
        std::longjmp(reader.failed, 1);
    }
    /// Its warnings are for a damaged picture, which the decoder tells when it comes to them.
    static void keep_quiet(j_common_ptr /*common*/) {}
};

Measured jpeg_size(std::string_view bytes) {
    JpegReader reader;
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.info.client_data = &reader;
    reader.errors.error_exit = JpegReader::fail;
    reader.errors.output_message = JpegReader::keep_quiet;
    if (setjmp(reader.failed) != 0) {
        jpeg_destroy_decompress(&reader.info);
        return Measured{.reason = reader.reason};
    }
    jpeg_create_decompress(&reader.info);
    // NOLINTNEXTLINE(*-reinterpret-cast): libjpeg reads bytes as unsigned char.
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    Measured size{static_cast<std::int64_t>(reader.info.image_width),
                  static_cast<std::int64_t>(reader.info.image_height)};
    jpeg_destroy_decompress(&reader.info);
    return size;
}

Measured png_size(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
    Measured size = read ? Measured{image.width, image.height} : Measured{.reason = image.message};
    png_image_free(&image);
    return size;
}

/// The width and height that a JPEG's or a PNG's header gives, read by the library that decodes it, so that what is
/// measured is what is decoded; nothing for a file of any other kind.
std::optional<Measured> size_in_header(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return png_size(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpeg_size(bytes);
    return std::nullopt;
}

std::string refusal(std::string_view bytes) {
    const std::optional<Measured> size = size_in_header(bytes);
    if (!size) return "it is neither a JPEG nor a PNG picture";
    if (!size->reason.empty()) return size->reason;
    const std::int64_t width = size->width;
    const std::int64_t height = size->height;
    const bool fits =
        width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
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
    // Decoded as what it was measured as, by the same library.
    const char* type = bytes.starts_with("\xFF\xD8") ? "JPG" : "PNG";
    Pixels pixels{IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, type)};
    if (!pixels) {
        log::error(fmt::format("cannot read the picture {}: {}", file, IMG_GetError()));
        return nullptr;
    }
    return std::make_shared<PhotoImage>(file, std::move(pixels), frame);
}

}  // namespace tefo
