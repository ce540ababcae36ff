/*
 * Turns images into pixels and reuses them from frame to frame, within a bound on memory. After
 * begin_frame, place looks up or queues a raster for each view, paint_new_rasters fills the queued
 * ones, which have no store until then, and end_frame tidies up. Beside this, prepare asks for
 * rasters before they are seen and paint_ahead paints them band by band. The frame counter ties
 * these together: it tells which rasters are in use, which scales are changing and which requests
 * have lapsed.
 */
#include "platform/detail/raster_cache.h"

#include <algorithm>
#include <cmath>

namespace tefo {
namespace {

constexpr double kBytesPerPixel = 4;
constexpr double kScreensKept = 3;
/// An image larger than this many screens, or longer than a modest GPU takes, is rasterised only around the view.
constexpr double kMostScreensWhole = 1.8;
constexpr double kLongestSide = 8000;
/// Turned images up to this many pixels are rasterised half as fine again, or sampling would blur them.
constexpr double kLargestRefined = 500 * 500;
/// A large image that is changing size moves too fast for the eye to miss its full sharpness.
constexpr double kZooming = 0.6;
// How coarse a raster may be and still be borrowed. It lies below kZooming so that a raster made
// while zooming serves later frames too: made at 0.6 for a scale of 1, it lasts until the scale
// nears 1.2.
constexpr double kCoarsest = 0.5;

bool same_scale(double a, double b) {
    return std::abs(a - b) < 1e-4 * a;
}

double bytes_of(const Rect& area) {
    return area.w * area.h * kBytesPerPixel;
}

/// A raster at a scale that suits, which holds all that is needed.
template <class Suits>
Raster* find(std::list<Raster>& rasters, const Rect& needed, const Suits& suits) {
    for (Raster& raster : rasters) {
        if (suits(raster.scale) && raster.area.contains(Transform::scaling(raster.scale, raster.scale)(needed))) {
            return &raster;
        }
    }
    return nullptr;
}

}  // namespace

void RasterCache::begin_frame(Size screen, bool exact) {
    screen_pixels_ = screen.w * screen.h;
    exact_ = exact;
    borrowed_ = false;
    painted_.clear();
    painted_ahead_.clear();
    ++frame_;
}

std::optional<RasterCache::Need> RasterCache::need_of(const Image& image, const Transform& to_screen,
                                                      const Rect& view) {
    const Rect bounds = image.inked();
    double scale = to_screen.magnification();
    if (bounds.empty() || to_screen(bounds).overlap(view).empty() || scale < 1e-3) return {};
    const bool turned = to_screen.b != 0 || to_screen.c != 0;
    // Tested before the refinement: turned at scale 1, an image of 300 by 300 is made at 1.5,
    // while one of 500 by 500 meets the limit and stays at 1.
    if (turned && bounds.w * bounds.h * scale * scale < kLargestRefined) scale *= 1.5;
    const Rect needed = to_screen.inverse()(view).overlap(bounds);
    if (needed.empty()) return {};
    return Need{scale, needed, turned};
}

Placement RasterCache::place(const Image& image, const Transform& to_screen, const Rect& view) {
    const std::optional<Need> need = need_of(image, to_screen, view);
    if (!need) return {};
    const double scale = need->scale;
    const Rect& needed = need->part;
    const bool turned = need->turned;

    Entry& entry = entries_[image.key()];
    // is_resizing stands first because it also records the scale, which the next frame compares
    // with even when this one is exact.
    const bool resizing = is_resizing(entry, scale) && !exact_;
    Raster* raster = find(entry.rasters, needed, [&](double has) { return same_scale(has, scale); });
    if (raster == nullptr && resizing) {
        borrowed_ = true;
        raster = find(entry.rasters, needed, [&](double has) { return has > scale * kCoarsest && has < scale * 2.5; });
    }
    if (raster == nullptr) {
        const Rect bounds = image.inked();
        const bool is_zooming = resizing && bounds.w * bounds.h * scale * scale > screen_pixels_ / 4;
        raster = &rasterise(entry, image, is_zooming ? scale * kZooming : scale, needed);
    }
    raster->last_used = frame_;

    Transform placed = to_screen * Transform::scaling(1 / raster->scale, 1 / raster->scale);
    // Upright and at its own size, a raster is set on whole pixels, where sampling cannot blur it.
    // Rounding keeps the -1 of a mirrored image.
    if (!turned && same_scale(std::abs(placed.a), 1) && same_scale(std::abs(placed.d), 1)) {
        placed = {std::round(placed.a), 0, 0, std::round(placed.d), std::round(placed.tx), std::round(placed.ty)};
    }
    return {raster, placed * Transform::shift(raster->area.corner())};
}

void RasterCache::prepare(const ImagePtr& image, const Transform& to_screen, const Rect& view) {
    const std::optional<Need> need = need_of(*image, to_screen, view);
    if (!need) return;
    Entry& entry = entries_[image->key()];
    if (Raster* raster = find(entry.rasters, need->part, [&](double has) { return same_scale(has, need->scale); })) {
        raster->last_used = frame_;
        return;
    }
    const Rect wanted = Transform::scaling(need->scale, need->scale)(need->part);
    for (Ahead& ahead : ahead_) {
        if (ahead.image->key() == image->key() && same_scale(ahead.scale, need->scale) && ahead.area.contains(wanted)) {
            ahead.wanted = frame_;
            return;
        }
    }
    ahead_.push_back({image, need->scale, area_for(entry, *image, need->scale, need->part), nullptr, 0, frame_});
}

void RasterCache::paint_ahead(double pixels, int bands) {
    // Drops what prepare has not asked for again in this frame, so prepare must come first. Bytes
    // are counted once a surface is made, so a request not yet begun gives none back.
    std::erase_if(ahead_, [&](const Ahead& ahead) {
        if (ahead.wanted == frame_) return false;
        if (ahead.pixels) bytes_ -= bytes_of(ahead.area);
        return true;
    });
    for (auto ahead = ahead_.begin(); ahead != ahead_.end() && pixels > 0 && bands-- > 0;) {
        const auto width = static_cast<int>(ahead->area.w);
        const auto height = static_cast<int>(ahead->area.h);
        if (!ahead->pixels) {
            make_room(bytes_of(ahead->area));
            ahead->pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
            bytes_ += bytes_of(ahead->area);
        }
        // At least one row, even when the budget is less than that. With 100,000 pixels a frame, a
        // raster 1000 wide and 250 high takes three frames, of 100, 100 and 50 rows, and what the
        // third leaves goes to the next raster if bands remain.
        const int rows = std::clamp(static_cast<int>(pixels / std::max(width, 1)), 1, height - ahead->rows_done);
        const PaintJob job{ahead->image.get(), ahead->scale, ahead->area};
        paint_rows(job, ahead->pixels.get(), ahead->rows_done, ahead->rows_done + rows);
        painted_ahead_.push_back(
            {job.image, job.scale, {job.area.x, job.area.y + ahead->rows_done, job.area.w, 1.0 * rows}});
        ahead->rows_done += rows;
        pixels -= 1.0 * rows * width;
        if (ahead->rows_done < height) continue;

        cairo_surface_mark_dirty(ahead->pixels.get());
        bytes_ -= bytes_of(ahead->area);
        Raster& raster =
            entries_[ahead->image->key()].rasters.emplace_back(Raster{ahead->scale, ahead->area, nullptr, frame_});
        raster.inked = crop_to_ink(ahead->pixels);
        raster.store = keep_(std::move(ahead->pixels));
        bytes_ += bytes_of(raster.inked);
        ahead = ahead_.erase(ahead);
    }
}

// Must run in the same frame as the calls of place: unpainted_ points straight at the rasters, and
// make_room spares those used in this frame. Room is made for the full areas, which cropping can
// only reduce.
void RasterCache::paint_new_rasters() {
    double bytes_to_come = 0;
    for (const PaintJob& job : jobs_) bytes_to_come += bytes_of(job.area);
    make_room(bytes_to_come);
    // Each raster's pixels are given to the canvas as soon as they are painted, so that at no time does a whole
    // change of scene exist twice.
    paint_all(jobs_, [&](std::size_t index, Surface pixels) {
        Raster& raster = *unpainted_[index];
        raster.inked = crop_to_ink(pixels);
        raster.store = keep_(std::move(pixels));
        bytes_ += bytes_of(raster.inked);
    });
    painted_.swap(jobs_);
    jobs_.clear();
    unpainted_.clear();
}

bool RasterCache::end_frame() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.rasters.empty(); });
    return borrowed_;
}

void RasterCache::clear() {
    entries_.clear();
    ahead_.clear();
    bytes_ = 0;
}

// Also updates the entry's history: the first call in a frame turns the current scales into the
// earlier ones, or forgets them after a gap. An image seen at 1, then 1.1, then 1.1 again is
// resizing in the second frame alone. One drawn at both 1 and 2 in every frame is not.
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

Rect RasterCache::area_for(const Entry& entry, const Image& image, double scale, const Rect& needed) const {
    // With a clear rim for sampling to fade into.
    Rect area = pixel_box(image.inked(), scale).grown(1);
    if (area.w * area.h > kMostScreensWhole * screen_pixels_ || std::max(area.w, area.h) > kLongestSide) {
        // Once the view has moved on, it is likely to move further.
        const double margin = entry.rasters.empty() ? 0 : std::max(needed.w, needed.h) / 6;
        // The margin is in the image's units, 320 for a need of 1920 by 1080. The overlap keeps
        // the result within the image's own rim.
        area = area.overlap(pixel_box(needed.grown(margin), scale).grown(1));
    }
    return area;
}

// Adds the raster before it has pixels, so that a second place of the image in this frame can find
// it and queue nothing. The job holds a bare pointer, so the image must outlive the painting.
// paint_new_rasters matches jobs_ and unpainted_ by index, so they must grow together.
Raster& RasterCache::rasterise(Entry& entry, const Image& image, double scale, const Rect& needed) {
    const Rect area = area_for(entry, image, scale, needed);
    Raster& raster = entry.rasters.emplace_back(Raster{scale, area, nullptr, frame_});
    jobs_.push_back({&image, scale, area});
    unpainted_.push_back(&raster);
    return raster;
}

// Drops all rasters last used in the oldest frame, then the next oldest, until the new bytes fit.
// For a screen of 1920 by 1080 the bound is 24,883,200 bytes.
void RasterCache::make_room(double bytes_to_come) {
    while (bytes_to_come > 0 && bytes_ + bytes_to_come > kScreensKept * kBytesPerPixel * screen_pixels_) {
        std::uint64_t oldest = frame_;
        for (const auto& [key, entry] : entries_) {
            for (const Raster& raster : entry.rasters) oldest = std::min(oldest, raster.last_used);
        }
        // What is left was used in this frame and may still be pointed at, so the bound gives way
        // instead.
        if (oldest == frame_) return;
        for (auto& [key, entry] : entries_) {
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                if (raster.last_used == oldest) bytes_ -= bytes_of(raster.inked);
                return raster.last_used == oldest;
            });
        }
    }
}

}  // namespace tefo
