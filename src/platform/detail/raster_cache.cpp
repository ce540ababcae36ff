#include "platform/detail/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tefo {
namespace {

constexpr double kBytesPerPixel = 4;
constexpr double kScreensKept = 3.5;
/// An image larger than this many screens, or longer than a modest GPU takes, is rasterised only around the view.
constexpr double kMostScreensWhole = 2.2;
constexpr double kLongestSide = 8000;
/// Turned images up to this many pixels are rasterised twice as fine, or sampling would blur them.
constexpr double kLargestDoubled = 500 * 500;
constexpr double kPixelsPerBand = 400'000;

bool same_scale(double a, double b) {
    return std::abs(a - b) < 1e-4 * a;
}

double bytes_of(const Rect& area) {
    return area.w * area.h * kBytesPerPixel;
}

/// Whole pixels around a rectangle, with a clear rim for sampling to fade into.
Rect pixel_box(const Rect& rect, double scale) {
    const double left = std::floor(rect.x * scale);
    const double top = std::floor(rect.y * scale);
    return Rect{left, top, std::ceil(rect.right() * scale) - left, std::ceil(rect.bottom() * scale) - top}.grown(1);
}

Surface paint_pixels(const Image& image, double scale, const Rect& area) {
    const int width = static_cast<int>(area.w);
    const int height = static_cast<int>(area.h);
    Surface pixels{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    unsigned char* data = cairo_image_surface_get_data(pixels.get());
    const int stride = cairo_image_surface_get_stride(pixels.get());

    const auto paint_band = [&](int top, int bottom) {
        const Surface band{cairo_image_surface_create_for_data(data + static_cast<std::ptrdiff_t>(top) * stride,
                                                               CAIRO_FORMAT_ARGB32, width, bottom - top, stride)};
        const Context cairo{cairo_create(band.get())};
        cairo_translate(cairo.get(), -area.x, -area.y - top);
        cairo_scale(cairo.get(), scale, scale);
        const Brush brush{cairo.get()};
        brush.trace(pixel_box(image.bounds(), 1).grown(-1));
        cairo_clip(cairo.get());
        image.paint(brush);
    };
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    const int bands =
        image.paints_in_bands() ? std::clamp(static_cast<int>(area.w * area.h / kPixelsPerBand), 1, cores) : 1;
    {
        std::vector<std::jthread> painters;
        for (int band = 1; band < bands; ++band) {
            painters.emplace_back(paint_band, height * band / bands, height * (band + 1) / bands);
        }
        paint_band(0, height / bands);
    }
    cairo_surface_mark_dirty(pixels.get());
    return pixels;
}

}  // namespace

void RasterCache::begin_frame(Size screen, bool exact) {
    screen_pixels_ = screen.w * screen.h;
    exact_ = exact;
    borrowed_ = false;
    ++frame_;
}

Placement RasterCache::place(const Image& image, const Transform& to_screen, const Rect& view) {
    const Rect bounds = image.bounds();
    double scale = to_screen.magnification();
    if (bounds.empty() || to_screen(bounds).overlap(view).empty() || scale < 1e-3) return {};
    const bool turned = to_screen.b != 0 || to_screen.c != 0;
    if (turned && bounds.w * bounds.h * scale * scale < kLargestDoubled) scale *= 2;
    const Rect needed = to_screen.inverse()(view).overlap(bounds);
    if (needed.empty()) return {};

    Entry& entry = entries_[image.key()];
    const bool resizing = is_resizing(entry, scale) && !exact_;
    const auto find = [&](auto suits) -> Raster* {
        for (Raster& raster : entry.rasters) {
            if (suits(raster.scale) && raster.area.contains(Transform::scaling(raster.scale, raster.scale)(needed))) {
                return &raster;
            }
        }
        return nullptr;
    };
    Raster* raster = find([&](double has) { return same_scale(has, scale); });
    if (raster == nullptr && resizing) {
        borrowed_ = true;
        raster = find([&](double has) { return has > scale * 0.75 && has < scale * 2.5; });
    }
    if (raster == nullptr) raster = &rasterise(entry, image, scale, needed);
    raster->last_used = frame_;

    Transform placed = to_screen * Transform::scaling(1 / raster->scale, 1 / raster->scale);
    if (!turned && same_scale(std::abs(placed.a), 1) && same_scale(std::abs(placed.d), 1)) {
        placed = {std::round(placed.a), 0, 0, std::round(placed.d), std::round(placed.tx), std::round(placed.ty)};
    }
    return {raster, placed * Transform::shift(raster->area.corner())};
}

bool RasterCache::end_frame() {
    make_room(0);
    std::erase_if(entries_, [](const auto& entry) { return entry.second.rasters.empty(); });
    return borrowed_;
}

void RasterCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

bool RasterCache::is_resizing(Entry& entry, double scale) const {
    if (entry.frame != frame_) {
        entry.scales_before.swap(entry.scales_now);
        if (entry.frame + 1 != frame_) entry.scales_before.clear();
        entry.scales_now.clear();
        entry.frame = frame_;
    }
    const auto same = [&](double other) { return same_scale(other, scale); };
    if (std::ranges::none_of(entry.scales_now, same)) entry.scales_now.push_back(scale);
    return !entry.scales_before.empty() && std::ranges::none_of(entry.scales_before, same);
}

Raster& RasterCache::rasterise(Entry& entry, const Image& image, double scale, const Rect& needed) {
    Rect area = pixel_box(image.bounds(), scale);
    if (area.w * area.h > kMostScreensWhole * screen_pixels_ || std::max(area.w, area.h) > kLongestSide) {
        const Rect around{needed.x - needed.w / 5, needed.y - needed.h / 5, needed.w * 1.4, needed.h * 1.4};
        area = area.overlap(pixel_box(around, scale));
    }
    make_room(bytes_of(area));
    bytes_ += bytes_of(area);
    return entry.rasters.emplace_back(Raster{scale, area, keep_(paint_pixels(image, scale, area)), frame_});
}

void RasterCache::make_room(double bytes) {
    while (bytes_ + bytes > kScreensKept * kBytesPerPixel * screen_pixels_) {
        // What the last frame used is likely still to come in this one.
        std::uint64_t oldest = frame_ - 1;
        for (const auto& [key, entry] : entries_) {
            for (const Raster& raster : entry.rasters) oldest = std::min(oldest, raster.last_used);
        }
        if (oldest == frame_ - 1) return;
        for (auto& [key, entry] : entries_) {
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                if (raster.last_used == oldest) bytes_ -= bytes_of(raster.area);
                return raster.last_used == oldest;
            });
        }
    }
}

}  // namespace tefo
