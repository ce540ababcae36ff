#include "platform/detail/paint_jobs.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace tefo {
namespace {

constexpr double kPixelsPerBand = 300'000;
/// Below this, starting a thread and parsing the drawings again for it takes longer than it saves.
constexpr double kPixelsPerThread = 60'000;
constexpr int kMostThreads = 8;

/// Some rows of a job.
struct Band {
    const PaintJob* job;
    cairo_surface_t* pixels;
    int top;
    int bottom;
};

void paint(const Band& band) {
    paint_rows(*band.job, band.pixels, band.top, band.bottom);
}

}  // namespace

void paint_rows(const PaintJob& job, cairo_surface_t* pixels, int top, int bottom) {
    const auto& [image, scale, area] = job;
    const int stride = cairo_image_surface_get_stride(pixels);
    unsigned char* first_row = cairo_image_surface_get_data(pixels) + static_cast<std::ptrdiff_t>(top) * stride;
    const Surface rows{cairo_image_surface_create_for_data(first_row, CAIRO_FORMAT_ARGB32, static_cast<int>(area.w),
                                                           bottom - top, stride)};
    const Context cairo{cairo_create(rows.get())};
    const Brush brush{cairo.get()};
    cairo_translate(cairo.get(), -area.x, -area.y - top);
    // Cut to whole pixels, which Cairo does at no cost.
    brush.trace(pixel_box(image->bounds(), scale));
    cairo_clip(cairo.get());
    cairo_scale(cairo.get(), scale, scale);
    image->paint(brush);
}

Rect pixel_box(const Rect& rect, double scale) {
    const double left = std::floor(rect.x * scale);
    const double top = std::floor(rect.y * scale);
    return {left, top, std::ceil(rect.right() * scale) - left, std::ceil(rect.bottom() * scale) - top};
}

std::vector<Surface> paint_all(const std::vector<PaintJob>& jobs) {
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    std::vector<Surface> surfaces;
    std::vector<Band> shared;
    std::vector<Band> own;
    double shared_pixels = 0;
    for (const PaintJob& job : jobs) {
        const int height = static_cast<int>(job.area.h);
        cairo_surface_t* pixels =
            surfaces.emplace_back(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(job.area.w), height))
                .get();
        if (!job.image->paints_on_any_thread()) {
            own.push_back({&job, pixels, 0, height});
            continue;
        }
        shared_pixels += job.area.w * job.area.h;
        const int bands = std::clamp(static_cast<int>(job.area.w * job.area.h / kPixelsPerBand), 1, cores);
        for (int band = 0; band < bands; ++band)
            shared.push_back({&job, pixels, height * band / bands, height * (band + 1) / bands});
    }

    std::atomic<std::size_t> next = 0;
    const auto take_bands = [&] {
        for (std::size_t band = next++; band < shared.size(); band = next++) paint(shared[band]);
    };
    {
        const int threads =
            std::min({cores, static_cast<int>(shared_pixels / kPixelsPerThread), static_cast<int>(shared.size())});
        std::vector<std::jthread> others;
        for (int thread = 1; thread < threads; ++thread) others.emplace_back(take_bands);
        for (const Band& band : own) paint(band);
        take_bands();
    }
    for (const Surface& surface : surfaces) cairo_surface_mark_dirty(surface.get());
    return surfaces;
}

Rect crop_to_ink(Surface& pixels) {
    const int width = cairo_image_surface_get_width(pixels.get());
    const int height = cairo_image_surface_get_height(pixels.get());
    const auto row_of = [](const Surface& surface, std::ptrdiff_t y) {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                y * cairo_image_surface_get_stride(surface.get()));
    };
    Rect ink;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = row_of(pixels, y);
        int left = 0;
        int right = width;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        ink = ink.joined({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    const Rect whole{0, 0, 1.0 * width, 1.0 * height};
    const Rect kept = (ink.empty() ? Rect{} : ink).grown(1).overlap(whole);
    if (kept.w * kept.h > 0.9 * whole.w * whole.h) return whole;

    Surface cropped{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kept.w), static_cast<int>(kept.h))};
    for (int y = 0; y < kept.h; ++y) {
        std::copy_n(row_of(pixels, y + static_cast<int>(kept.y)) + static_cast<int>(kept.x), static_cast<int>(kept.w),
                    row_of(cropped, y));
    }
    cairo_surface_mark_dirty(cropped.get());
    pixels = std::move(cropped);
    return kept;
}

}  // namespace tefo
