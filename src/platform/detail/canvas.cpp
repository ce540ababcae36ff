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
/// A part of the screen that changes is kept with this many pixels around it beneath its changing strokes, so that
/// it still holds the part in the next frame, when that has grown or shrunk with a figure that breathes.
constexpr double kUnderlayMargin = 24;
/// The parts that a software canvas may keep, made or not.
constexpr std::size_t kUnderlayPlaces = 64;
/// An underlay not put back for this many frames, a second, is let go.
constexpr std::uint64_t kUnusedUnderlayFrames = 60;
/// An underlay that holds fewer strokes than have stayed still in its part is made again after this many frames.
constexpr std::uint64_t kRemakeFrames = 10;
/// The strokes whose sampled pixels a software canvas may keep, made or not.
constexpr std::size_t kSampledPlaces = 2000;
/// A sampled stroke that has not been drawn for more frames than this has moved or is out of sight.
constexpr std::uint64_t kRecentFrames = 3;
/// The sampled strokes kept are gone through, for those to let go, once in this many frames.
constexpr std::uint64_t kSweepFrames = 8;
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

/// Copies pixels of one rectangle to another of the same size, both in whole pixels and of the same format.
void copy_pixels(cairo_surface_t* from, const Rect& from_area, cairo_surface_t* to, const Rect& to_area) {
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const std::ptrdiff_t from_stride = cairo_image_surface_get_stride(from);
    const std::ptrdiff_t to_stride = cairo_image_surface_get_stride(to);
    const auto corner = [](cairo_surface_t* surface, std::ptrdiff_t stride, const Rect& area) {
        return cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(area.y) * stride +
               static_cast<std::ptrdiff_t>(area.x) * 4;
    };
    const unsigned char* in = corner(from, from_stride, from_area);
    unsigned char* out = corner(to, to_stride, to_area);
    const auto row_bytes = static_cast<std::size_t>(from_area.w) * 4;
    for (int row = 0; row < static_cast<int>(from_area.h); ++row, in += from_stride, out += to_stride) {
        std::memcpy(out, in, row_bytes);
    }
    cairo_surface_mark_dirty(to);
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
    const bool kept = !std::exchange(whole_, false) && screen == screen_;
    std::vector<bool> unchanged(strokes.size(), false);
    damage_ = kept ? damage_between(strokes_, strokes, Rect::of(screen), &unchanged) : std::vector{Rect::of(screen)};
    begin_frame();
    for (const Rect& part : damage_) draw_part(part, strokes, unchanged);
    for (Stroke& stroke : strokes) stroke.raster = nullptr;
    strokes_ = std::move(strokes);
    screen_ = screen;
    return cache_.end_frame();
}

bool Canvas::meets(const Stroke& stroke, const Rect& part) {
    return !stroke.box.overlap(part).empty() && !stroke.clip.overlap(part).empty();
}

void Canvas::paint_letterbox(const Rect& part) {
    fill(part, {}, kLetterbox, part);
}

void Canvas::draw_stroke(const Stroke& stroke, const Rect& part) {
    const Rect clip = stroke.clip.overlap(part);
    if (stroke.raster == nullptr) {
        fill(stroke.shape, stroke.to_screen, stroke.color, clip);
    } else {
        copy({stroke.raster, stroke.to_screen}, stroke.color, clip);
    }
}

void Canvas::draw_part(const Rect& part, const std::vector<Stroke>& strokes, const std::vector<bool>& /*unchanged*/) {
    paint_letterbox(part);
    for (const Stroke& stroke : strokes) {
        if (meets(stroke, part)) draw_stroke(stroke, part);
    }
}

SoftwareCanvas::SoftwareCanvas(Size size)
    : pixels_{cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.w), static_cast<int>(size.h))},
      target_{pixels_.get()} {}

void SoftwareCanvas::draw_into(unsigned char* pixels, int stride) {
    const int width = cairo_image_surface_get_width(pixels_.get());
    const int height = cairo_image_surface_get_height(pixels_.get());
    pixels_ = Surface{pixels == nullptr
                          ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)
                          : cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)};
    target_ = pixels_.get();
    repaint();
}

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
    const Context cairo = begin(target_, to_screen, clip);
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
    parts_put_back_ = 0;
    std::erase_if(underlays_, [&](const Underlay& kept) {
        const bool gone = frame_ - kept.last_used > (kept.pixels ? kUnusedUnderlayFrames : kRecentFrames);
        if (gone) underlay_bytes_ -= kept.bytes();
        return gone;
    });
    // A stroke seen once and not in the last few frames has moved on, and one kept but not drawn for long leaves
    // room for others; the pixels of gone rasters are of no more use. Going through them all takes a while, and
    // is not done in every frame.
    if (frame_ % kSweepFrames != 0) return;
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
        sample(target_, placement, tint, clip);
        return;
    }
    if (copy_over(target_, kept, {box.x, box.y}, {}, {0xFFFFFF}, clip)) return;
    const Context cairo = begin(target_, {}, clip);
    cairo_set_source_surface(cairo.get(), kept, box.x, box.y);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo.get());
}

std::size_t SoftwareCanvas::Underlay::bytes() const {
    return pixels ? static_cast<std::size_t>(area.w * area.h) * 4 : 0;
}

std::optional<std::size_t> SoftwareCanvas::Underlay::holds(const Rect& part, const std::vector<Stroke>& frame,
                                                           const std::vector<std::size_t>& meeting) const {
    // Those that do not meet the part put nothing there.
    std::size_t held = 0;
    for (const Stroke& stroke : strokes) {
        if (!meets(stroke, part)) continue;
        if (held == meeting.size() || !stroke.same_as(frame[meeting[held]])) return std::nullopt;
        ++held;
    }
    return held;
}

void SoftwareCanvas::draw_part(const Rect& part, const std::vector<Stroke>& strokes,
                               const std::vector<bool>& unchanged) {
    std::vector<std::size_t> meeting;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (meets(strokes[i], part)) meeting.push_back(i);
    }
    // How many of those an underlay made now would hold.
    const Rect area = part.grown(kUnderlayMargin).overlap(whole_screen());
    const std::vector<std::size_t> under = still_under(area, strokes, unchanged);
    const auto still =
        static_cast<std::size_t>(std::ranges::count_if(under, [&](std::size_t i) { return meets(strokes[i], part); }));

    Underlay* best = nullptr;
    std::size_t held = 0;
    for (Underlay& underlay : underlays_) {
        if (!underlay.pixels || !underlay.area.contains(part)) continue;
        const std::optional<std::size_t> holds = underlay.holds(part, strokes, meeting);
        if (holds && *holds > held) {
            best = &underlay;
            held = *holds;
        }
    }
    // One that holds fewer strokes than a new one would is made again, though not in every frame, as a stroke that
    // changes every other frame would have it made each time.
    if (best != nullptr && held < still && frame_ - best->made > kRemakeFrames) {
        best->last_used = 0;
        best = nullptr;
    }
    if (best == nullptr && still > 0) {
        const auto place = std::ranges::find_if(
            underlays_, [&](const Underlay& underlay) { return !underlay.pixels && underlay.area.contains(part); });
        if (place != underlays_.end()) {
            best = make_underlay(area, strokes, under);
            if (best != nullptr) held = *best->holds(part, strokes, meeting);
        } else if (underlays_.size() < kUnderlayPlaces) {
            // Kept as a place only, for the next frame to tell whether it has stayed.
            underlays_.push_back({area, {}, nullptr, frame_, frame_});
        }
    }
    if (best == nullptr) {
        Canvas::draw_part(part, strokes, unchanged);
        return;
    }
    best->last_used = frame_;
    put_back(*best, part);
    ++parts_put_back_;
    for (std::size_t i = held; i < meeting.size(); ++i) draw_stroke(strokes[meeting[i]], part);
}

std::vector<std::size_t> SoftwareCanvas::still_under(const Rect& area, const std::vector<Stroke>& strokes,
                                                     const std::vector<bool>& unchanged) {
    std::vector<std::size_t> under;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!meets(strokes[i], area)) continue;
        if (!unchanged[i]) break;
        under.push_back(i);
    }
    return under;
}

SoftwareCanvas::Underlay* SoftwareCanvas::make_underlay(const Rect& area, const std::vector<Stroke>& strokes,
                                                        const std::vector<std::size_t>& under) {
    if (under.empty()) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(area.w * area.h) * 4;
    if (bytes > kUnderlayBytes / 4) return nullptr;
    // Room is made only from what the last few frames have not used, as with the sampled rasters.
    while (underlay_bytes_ + bytes > kUnderlayBytes) {
        const auto oldest = std::ranges::min_element(
            underlays_, {}, [&](const Underlay& underlay) { return underlay.pixels ? underlay.last_used : frame_; });
        if (!oldest->pixels || oldest->last_used + kRecentFrames >= frame_) return nullptr;
        underlay_bytes_ -= oldest->bytes();
        underlays_.erase(oldest);
    }
    Underlay made{area, {}, nullptr, frame_, frame_};
    for (const std::size_t i : under) {
        made.strokes.push_back(strokes[i]);
        made.strokes.back().raster = nullptr;
    }

    // Drawn where it is seen, as the sampling of a stroke depends on where, on pixels of the screen's size. Only the
    // memory of those that are drawn on is ever taken up, and only until the underlay is made.
    const Surface scratch{cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(pixels_.get()),
                                                     cairo_image_surface_get_height(pixels_.get()))};
    target_ = scratch.get();
    paint_letterbox(area);
    for (const std::size_t i : under) draw_stroke(strokes[i], area);
    target_ = pixels_.get();
    made.pixels =
        Surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(area.w), static_cast<int>(area.h))};
    copy_pixels(scratch.get(), area, made.pixels.get(), {0, 0, area.w, area.h});
    underlay_bytes_ += bytes;
    return &underlays_.emplace_back(std::move(made));
}

Rect SoftwareCanvas::whole_screen() const {
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(pixels_.get())),
            static_cast<double>(cairo_image_surface_get_height(pixels_.get()))};
}

void SoftwareCanvas::put_back(const Underlay& underlay, const Rect& part) {
    copy_pixels(underlay.pixels.get(), {part.x - underlay.area.x, part.y - underlay.area.y, part.w, part.h},
                pixels_.get(), part);
}

}  // namespace tefo
