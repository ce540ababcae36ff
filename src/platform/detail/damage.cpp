#include "platform/detail/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tefo {
namespace {

/// How far ahead in the other frame a stroke is looked for, when one frame has strokes that the other has not.
constexpr std::size_t kLookAhead = 64;
/// Two rectangles are drawn as one when that adds no more than this many pixels.
constexpr double kSlack = 64.0 * 64.0;
/// Each rectangle is a pass through the strokes that it meets.
constexpr std::size_t kMostRectangles = 12;

double area(const Rect& rect) {
    return rect.empty() ? 0 : rect.w * rect.h;
}

/// Takes in the rectangles that it can be joined with at little cost.
void add(std::vector<Rect>& rectangles, Rect box) {
    for (std::size_t i = 0; i < rectangles.size();) {
        const Rect joined = rectangles[i].joined(box);
        if (area(joined) <= area(rectangles[i]) + area(box) + kSlack) {
            box = joined;
            rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rectangles.push_back(box);
}

/// Joins the two that grow least by it, until there are few enough.
void join_down(std::vector<Rect>& rectangles) {
    while (rectangles.size() > kMostRectangles) {
        std::size_t first = 0;
        std::size_t second = 1;
        double least = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            for (std::size_t j = i + 1; j < rectangles.size(); ++j) {
                const double growth =
                    area(rectangles[i].joined(rectangles[j])) - area(rectangles[i]) - area(rectangles[j]);
                if (growth < least) {
                    least = growth;
                    first = i;
                    second = j;
                }
            }
        }
        rectangles[first] = rectangles[first].joined(rectangles[second]);
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

/// Where `wanted` is among the next few of `strokes` from `from` on; their number when it is not.
std::size_t find_ahead(const std::vector<Stroke>& strokes, std::size_t from, const Stroke& wanted) {
    const std::size_t end = std::min(strokes.size(), from + kLookAhead);
    for (std::size_t at = from; at < end; ++at) {
        if (strokes[at].same_as(wanted)) return at;
    }
    return strokes.size();
}

/// A sampled stroke is drawn again whole, or it would not match the pixels of a whole frame. True when a rectangle
/// grew for one.
bool take_in_sampled(std::vector<Rect>& rectangles, const std::vector<Stroke>& strokes, const Rect& screen) {
    bool grew = false;
    for (bool growing = true; growing;) {
        growing = false;
        for (const Stroke& stroke : strokes) {
            const Rect box = stroke.box.overlap(screen);
            if (!stroke.sampled || box.empty()) continue;
            for (Rect& rectangle : rectangles) {
                if (!rectangle.overlap(box).empty() && !rectangle.contains(box)) {
                    rectangle = rectangle.joined(box);
                    growing = true;
                    grew = true;
                }
            }
        }
    }
    return grew;
}

}  // namespace

bool Stroke::same_as(const Stroke& other) const {
    const bool same_pixels = !pixels.owner_before(other.pixels) && !other.pixels.owner_before(pixels);
    return same_pixels && shape == other.shape && to_screen == other.to_screen && color == other.color &&
           clip == other.clip;
}

Rect box_of_stroke(const Rect& shape, const Transform& to_screen, const Rect& clip) {
    // Smoothing reaches about a source pixel beyond the edge, whatever the scale.
    const Rect reach = to_screen(shape).grown(to_screen.magnification() + 1);
    const double left = std::floor(reach.x);
    const double top = std::floor(reach.y);
    const Rect box{left, top, std::ceil(reach.right()) - left, std::ceil(reach.bottom()) - top};
    const Rect within = box.overlap(clip);
    return within.empty() ? Rect{} : within;
}

std::vector<Rect> damage_between(const std::vector<Stroke>& before, const std::vector<Stroke>& after,
                                 const Rect& screen, std::vector<bool>* kept) {
    if (kept != nullptr) kept->assign(after.size(), false);
    // The strokes that both frames draw alike and in the same order leave the same pixels wherever no other stroke
    // of either frame reaches, so only the boxes of the others are drawn again.
    std::vector<Rect> boxes;
    const auto lost = [&](const Stroke& stroke) {
        if (!stroke.box.empty()) boxes.push_back(stroke.box);
    };
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before.size() && now < after.size()) {
        if (after[now].same_as(before[old])) {
            if (kept != nullptr) (*kept)[now] = true;
            ++old;
            ++now;
            continue;
        }
        const std::size_t old_match = find_ahead(before, old + 1, after[now]);
        const std::size_t now_match = find_ahead(after, now + 1, before[old]);
        const std::size_t old_skip = old_match - old;
        const std::size_t now_skip = now_match - now;
        if (old_match < before.size() && (now_match == after.size() || old_skip <= now_skip)) {
            for (; old < old_match; ++old) lost(before[old]);
        } else if (now_match < after.size()) {
            for (; now < now_match; ++now) lost(after[now]);
        } else {
            lost(before[old++]);
            lost(after[now++]);
        }
    }
    for (; old < before.size(); ++old) lost(before[old]);
    for (; now < after.size(); ++now) lost(after[now]);

    double total = 0;
    for (const Rect& box : boxes) total += area(box);
    if (total >= area(screen)) return {screen};
    std::vector<Rect> rectangles;
    for (const Rect& box : boxes) {
        if (const Rect seen = box.overlap(screen); !seen.empty()) add(rectangles, seen);
    }
    // Joining rectangles can make one meet a sampled stroke that none met before, so the two are done in turn
    // until nothing grows. A rectangle only grows, and their number only falls, so this ends.
    do {
        std::vector<Rect> joined;
        for (const Rect& rectangle : rectangles) add(joined, rectangle);
        join_down(joined);
        rectangles = std::move(joined);
    } while (take_in_sampled(rectangles, after, screen));
    return rectangles;
}

}  // namespace tefo
