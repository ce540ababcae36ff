#include "platform/detail/paint_jobs.h"

#include "platform/detail/heap.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace tefo {
namespace {

constexpr double kPixelsPerBand = 300'000;
/// Below this, starting a thread and parsing the drawings again for it takes longer than it saves.
constexpr double kPixelsPerThread = 250'000;
/// Each thread parses the drawings again for itself, in memory of its own, about a MiB at the peak.
constexpr int kMostThreads = 4;
/// A job that other threads may paint is begun only while the pixels begun and not yet handed over, its own
/// included, are within this, about two screens, or when there are none. So the pixels of a large batch, as on a
/// change of scene, do not all wait at once beside what the canvas makes of them.
constexpr double kMostPixelsWaiting = 4'200'000;

/// Some rows of a job.
struct Band {
    std::size_t job;
    int top;
    int bottom;
};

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
    brush.trace(pixel_box(image->inked(), scale));
    cairo_clip(cairo.get());
    cairo_scale(cairo.get(), scale, scale);
    image->paint(brush);
}

Rect pixel_box(const Rect& rect, double scale) {
    const double left = std::floor(rect.x * scale);
    const double top = std::floor(rect.y * scale);
    return {left, top, std::ceil(rect.right() * scale) - left, std::ceil(rect.bottom() * scale) - top};
}

void paint_all(const std::vector<PaintJob>& jobs, const std::function<void(std::size_t, Surface)>& take) {
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    // Until they are painted, the pixels of a large surface take no memory.
    std::vector<Surface> surfaces;
    std::vector<std::size_t> own;
    std::vector<Band> shared;
    std::vector<int> bands_left(jobs.size());
    double shared_pixels = 0;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const PaintJob& job = jobs[index];
        const int height = static_cast<int>(job.area.h);
        surfaces.emplace_back(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(job.area.w), height));
        if (!job.image->paints_on_any_thread()) {
            own.push_back(index);
            continue;
        }
        const double pixels = job.area.w * job.area.h;
        shared_pixels += pixels;
        const int bands = std::clamp(static_cast<int>(pixels / kPixelsPerBand), 1, cores);
        bands_left[index] = bands;
        for (int band = 0; band < bands; ++band)
            shared.push_back({index, height * band / bands, height * (band + 1) / bands});
    }
    const auto pixels_of = [&](std::size_t index) { return jobs[index].area.w * jobs[index].area.h; };
    const auto hand_over = [&](std::size_t index) {
        cairo_surface_mark_dirty(surfaces[index].get());
        take(index, std::move(surfaces[index]));
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next_band = 0;
    double pixels_waiting = 0;
    std::vector<char> begun(jobs.size());
    std::vector<std::size_t> finished;
    const auto may_begin = [&] {
        if (next_band == shared.size()) return false;
        const std::size_t job = shared[next_band].job;
        return begun[job] != 0 || pixels_waiting == 0 || pixels_waiting + pixels_of(job) <= kMostPixelsWaiting;
    };
    // Called and left with the lock held.
    const auto paint_next_band = [&](std::unique_lock<std::mutex>& lock) {
        const Band band = shared[next_band++];
        if (begun[band.job] == 0) pixels_waiting += pixels_of(band.job);
        begun[band.job] = 1;
        lock.unlock();
        paint_rows(jobs[band.job], surfaces[band.job].get(), band.top, band.bottom);
        lock.lock();
        if (--bands_left[band.job] == 0) {
            finished.push_back(band.job);
            changed.notify_all();
        }
    };
    const auto help = [&] {
        note_short_lived_thread();
        std::unique_lock lock{mutex};
        while (true) {
            changed.wait(lock, [&] { return next_band == shared.size() || may_begin(); });
            if (next_band == shared.size()) return;
            paint_next_band(lock);
        }
    };

    const int threads =
        std::min({cores, static_cast<int>(shared_pixels / kPixelsPerThread), static_cast<int>(shared.size())});
    std::vector<std::jthread> others;
    for (int thread = 1; thread < threads; ++thread) others.emplace_back(help);
    try {
        for (const std::size_t index : own) {
            paint_rows(jobs[index], surfaces[index].get(), 0, static_cast<int>(jobs[index].area.h));
            hand_over(index);
        }
        std::size_t handed_over = own.size();
        std::unique_lock lock{mutex};
        while (handed_over < jobs.size()) {
            if (!finished.empty()) {
                const std::vector<std::size_t> ready = std::exchange(finished, {});
                lock.unlock();
                for (const std::size_t index : ready) hand_over(index);
                lock.lock();
                handed_over += ready.size();
                for (const std::size_t index : ready) pixels_waiting -= pixels_of(index);
                changed.notify_all();
            } else if (may_begin()) {
                paint_next_band(lock);
            } else {
                changed.wait(lock);
            }
        }
    } catch (...) {
        // Nothing more will be handed over, so the other threads would wait for ever: they stop after the band in hand.
        {
            const std::scoped_lock stop{mutex};
            next_band = shared.size();
        }
        changed.notify_all();
        throw;
    }
    // Each of the other threads parsed the drawings again for itself, in memory that the C library keeps for the
    // thread.
    if (!others.empty()) note_scattered_free_memory();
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
