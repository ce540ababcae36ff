#include "platform/detail/canvas.h"

#include "platform/detail/sampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace tefo {
namespace {

constexpr Color kLetterbox{0x1E1510};
/// What is upcoming is painted a few milliseconds a frame, in frames that have little else to rasterise. Each band
/// costs something whatever its size, as the drawing is gone through again.
constexpr double kPixelsAhead = 120'000;
constexpr int kBandsAhead = 3;
/// The strokes whose sampled pixels a software canvas may keep, made or not.
constexpr std::size_t kSampledPlaces = 2000;
/// A sampled stroke that has not been drawn for more frames than this has moved or is out of sight.
constexpr std::uint64_t kRecentFrames = 3;
/// The sampled pixels of a stroke that has not been drawn for more frames than this, about ten seconds, are let go.
constexpr std::uint64_t kForgottenFrames = 600;

Rect rounded(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

/// Mirrored or not, a raster that lands on whole pixels is copied as it is; any other is sampled.
bool lands_on_whole_pixels(const Transform& to_screen) {
    return std::abs(to_screen.a) == 1 && to_screen.b == 0 && to_screen.c == 0 && std::abs(to_screen.d) == 1 &&
           to_screen.tx == std::round(to_screen.tx) && to_screen.ty == std::round(to_screen.ty);
}

std::size_t key_of(const Transform& to_screen, const Rect& clip) {
    std::size_t key = 0;
    for (const double value : {to_screen.a, to_screen.b, to_screen.c, to_screen.d, to_screen.tx, to_screen.ty, clip.x,
                               clip.y, clip.w, clip.h}) {
        key = key * 1'000'003 ^ std::hash<double>{}(value);
    }
    return key;
}

Surface tinted_copy(cairo_surface_t* source, Color tint) {
    const int height = cairo_image_surface_get_height(source);
    Surface copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(source), height)};
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(copy.get());
    const std::ptrdiff_t bytes = static_cast<std::ptrdiff_t>(cairo_image_surface_get_stride(source)) * height;
    for (std::ptrdiff_t at = 0; at < bytes; at += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + at, sizeof pixel);
        const std::uint32_t result = tinted_pixel(pixel, tint.rgb);
        std::memcpy(to + at, &result, sizeof result);
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

}  // namespace

Transform letterbox(Size screen) {
    const double scale = std::min(screen.w / kStage.w, screen.h / kStage.h);
    return {scale,
            0,
            0,
            scale,
            std::round((screen.w - kStage.w * scale) / 2),
            std::round((screen.h - kStage.h * scale) / 2)};
}

Canvas::Canvas() : cache_{[this](Surface pixels) { return keep(std::move(pixels)); }} {}

void Canvas::prepare(const DrawList& upcoming, const Transform& stage_to_screen) {
    for (const DrawItem& item : upcoming) {
        if (!item.image->plain_color())
            cache_.prepare(item.image, stage_to_screen * item.transform, rounded(stage_to_screen(item.clip)));
    }
}

bool Canvas::draw(const DrawList& list, Size screen, bool exact, const DrawList& upcoming) {
    const Transform stage_to_screen = letterbox(screen);
    const auto clip_of = [&](const DrawItem& item) { return rounded(stage_to_screen(item.clip)); };
    cache_.begin_frame(screen, exact);
    std::vector<Placement> placements(list.size());
    rasterised_items_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].image->plain_color()) continue;
        const std::size_t made_before = cache_.unpainted();
        placements[i] = cache_.place(*list[i].image, stage_to_screen * list[i].transform, clip_of(list[i]));
        if (cache_.unpainted() > made_before) rasterised_items_.push_back(i);
    }
    // Before the new rasters make room, so that what has been prepared is not the first to go.
    prepare(upcoming, stage_to_screen);
    cache_.paint_new_rasters();
    // Only in a frame that needs nothing new: each band is a whole pass through its drawing, however few its rows.
    const bool idle = cache_.painted().empty();
    cache_.paint_ahead(idle ? kPixelsAhead : 0, idle ? kBandsAhead : 0);

    std::vector<Stroke> strokes;
    strokes.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        const Rect clip = clip_of(item);
        if (const auto color = item.image->plain_color(); color && !clip.empty()) {
            const Transform to_screen = stage_to_screen * item.transform;
            const Rect shape = item.image->bounds();
            strokes.push_back({nullptr,
                               {},
                               shape,
                               to_screen,
                               color->faded(color->alpha * item.tint.alpha),
                               clip,
                               box_of_stroke(shape, to_screen, clip)});
        } else if (const Raster* raster = placements[i].raster; raster != nullptr && raster->store) {
            const Transform& to_screen = placements[i].to_screen;
            strokes.push_back({raster, raster->store, raster->inked, to_screen, item.tint, clip,
                               box_of_stroke(raster->inked, to_screen, clip), !lands_on_whole_pixels(to_screen)});
        }
    }
    const Rect whole = Rect::of(screen);
    const bool kept = !std::exchange(whole_, false) && screen == screen_;
    damage_ = kept ? damage_between(strokes_, strokes, whole) : std::vector{whole};
    begin_frame();
    for (const Rect& part : damage_) {
        fill(whole, {}, kLetterbox, part);
        for (const Stroke& stroke : strokes) {
            const Rect clip = stroke.clip.overlap(part);
            if (stroke.box.overlap(part).empty() || clip.empty()) continue;
            if (stroke.raster == nullptr) {
                fill(stroke.shape, stroke.to_screen, stroke.color, clip);
            } else {
                copy({stroke.raster, stroke.to_screen}, stroke.color, clip);
            }
        }
    }
    for (Stroke& stroke : strokes) stroke.raster = nullptr;
    strokes_ = std::move(strokes);
    screen_ = screen;
    return cache_.end_frame();
}

SoftwareCanvas::SoftwareCanvas(Size size)
    : pixels_{cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.w), static_cast<int>(size.h))} {}

std::shared_ptr<void> SoftwareCanvas::keep(Surface pixels) {
    return pixels;
}

Context SoftwareCanvas::begin(cairo_surface_t* target, const Transform& to_screen, const Rect& clip) const {
    Context cairo{cairo_create(target)};
    Brush{cairo.get()}.trace(clip);
    cairo_clip(cairo.get());
    const cairo_matrix_t matrix{to_screen.a, to_screen.b, to_screen.c, to_screen.d, to_screen.tx, to_screen.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    return cairo;
}

void SoftwareCanvas::fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) {
    const Context cairo = begin(pixels_.get(), to_screen, clip);
    const Brush brush{cairo.get()};
    brush.use(color);
    brush.trace(shape);
    cairo_fill(cairo.get());
}

void SoftwareCanvas::sample(cairo_surface_t* target, const Placement& placement, Color tint, const Rect& clip) const {
    auto* source = static_cast<cairo_surface_t*>(placement.raster->store.get());
    const Point corner{placement.raster->inked.x, placement.raster->inked.y};
    if (sample_over(target, source, corner, placement.to_screen, tint, clip) ||
        copy_over(target, source, corner, placement.to_screen, tint, clip)) {
        return;
    }
    const Surface tinted = tint.rgb == 0xFFFFFF ? nullptr : tinted_copy(source, tint);
    const Context cairo = begin(target, placement.to_screen, clip);
    cairo_set_source_surface(cairo.get(), tinted ? tinted.get() : source, placement.raster->inked.x,
                             placement.raster->inked.y);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo.get(), tint.alpha);
}

std::size_t SoftwareCanvas::Sampled::bytes() const {
    return pixels ? static_cast<std::size_t>(box.w * box.h) * 4 : 0;
}

void SoftwareCanvas::begin_frame() {
    ++frame_;
    // A stroke seen once and not in the last few frames has moved on, and one kept but not drawn for long leaves
    // room for others; the pixels of gone rasters are of no more use.
    std::erase_if(sampled_, [&](const auto& entry) {
        const Sampled& kept = entry.second;
        const std::uint64_t unused = frame_ - kept.last_used;
        const bool gone = kept.store.expired() || unused > (kept.pixels ? kForgottenFrames : kRecentFrames);
        if (gone) sampled_bytes_ -= kept.bytes();
        return gone;
    });
}

cairo_surface_t* SoftwareCanvas::sampled(const Placement& placement, Color tint, const Rect& clip, const Rect& box) {
    const std::shared_ptr<void>& store = placement.raster->store;
    const std::size_t key = key_of(placement.to_screen, clip);
    const auto [first, last] = sampled_.equal_range(key);
    const auto found = std::find_if(first, last, [&](const auto& entry) {
        const Sampled& kept = entry.second;
        return kept.to_screen == placement.to_screen && kept.clip == clip && kept.tint == tint &&
               !kept.store.owner_before(store) && !store.owner_before(kept.store);
    });
    if (found == last) {
        // Seen once: it may move in the next frame, as most sampled strokes do, so only its place is kept.
        if (sampled_.size() < kSampledPlaces)
            sampled_.emplace(key, Sampled{store, placement.to_screen, tint, clip, box, nullptr, frame_});
        return nullptr;
    }
    Sampled& kept = found->second;
    kept.last_used = frame_;
    if (kept.pixels) return kept.pixels.get();
    const std::size_t bytes = static_cast<std::size_t>(box.w * box.h) * 4;
    if (bytes > kSampledBytes / 4) return nullptr;
    // Room is made only from what the last few frames have not drawn, or all that is kept would be made again in
    // turn when it does not all fit.
    while (sampled_bytes_ + bytes > kSampledBytes) {
        const auto oldest = std::ranges::min_element(
            sampled_, {}, [&](const auto& entry) { return entry.second.pixels ? entry.second.last_used : frame_; });
        Sampled& gone = oldest->second;
        if (!gone.pixels || gone.last_used + kRecentFrames >= frame_) return nullptr;
        sampled_bytes_ -= gone.bytes();
        gone.pixels = nullptr;
    }
    // Sampled where it is drawn on the screen, as Cairo's sampling depends on where, and then taken out.
    if (!clear_) {
        clear_ = Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(pixels_.get()),
                                                    cairo_image_surface_get_height(pixels_.get()))};
    }
    sample(clear_.get(), placement, tint, clip);
    cairo_surface_flush(clear_.get());
    Surface pixels{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(box.w), static_cast<int>(box.h))};
    unsigned char* from = cairo_image_surface_get_data(clear_.get());
    unsigned char* to = cairo_image_surface_get_data(pixels.get());
    const std::ptrdiff_t from_stride = cairo_image_surface_get_stride(clear_.get());
    const std::ptrdiff_t to_stride = cairo_image_surface_get_stride(pixels.get());
    const auto row_bytes = static_cast<std::size_t>(box.w) * 4;
    for (std::ptrdiff_t row = 0; row < static_cast<std::ptrdiff_t>(box.h); ++row) {
        unsigned char* line =
            from + (static_cast<std::ptrdiff_t>(box.y) + row) * from_stride + static_cast<std::ptrdiff_t>(box.x) * 4;
        std::memcpy(to + row * to_stride, line, row_bytes);
        std::memset(line, 0, row_bytes);
    }
    cairo_surface_mark_dirty(clear_.get());
    cairo_surface_mark_dirty(pixels.get());
    kept.pixels = std::move(pixels);
    sampled_bytes_ += bytes;
    return kept.pixels.get();
}

void SoftwareCanvas::copy(const Placement& placement, Color tint, const Rect& clip) {
    const Transform& to_screen = placement.to_screen;
    const Rect box = box_of_stroke(placement.raster->inked, to_screen, clip);
    cairo_surface_t* kept =
        lands_on_whole_pixels(to_screen) || box.empty() ? nullptr : sampled(placement, tint, clip.overlap(box), box);
    if (kept == nullptr) {
        sample(pixels_.get(), placement, tint, clip);
        return;
    }
    if (copy_over(pixels_.get(), kept, {box.x, box.y}, {}, {0xFFFFFF}, clip)) return;
    const Context cairo = begin(pixels_.get(), {}, clip);
    cairo_set_source_surface(cairo.get(), kept, box.x, box.y);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo.get());
}

}  // namespace tefo
