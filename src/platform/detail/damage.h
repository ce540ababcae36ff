#pragma once

#include <memory>
#include <vector>

#include "platform/detail/raster_cache.h"

namespace tefo {

/// One fill or copy that a canvas makes, and the pixels of the screen that it can mark.
struct Stroke {
    /// The raster that it copies, or null for a plain colour. Only good in the frame that it is drawn in.
    const Raster* raster = nullptr;
    /// Whose pixels it copies, to tell whether a stroke of a later frame copies the very same.
    std::weak_ptr<void> pixels;
    /// In the raster's pixels, or in the coordinates of a plain colour's image.
    Rect shape;
    Transform to_screen;
    Color color;
    Rect clip;
    /// Whole pixels of the screen, within `clip`.
    Rect box;
    /// Its pixels are sampled between the raster's, and come out a shade apart when it is drawn over less than its
    /// whole box, as Cairo's sampling is worked out from the middle of what is drawn.
    bool sampled = false;

    /// Whether the two draw the same pixels.
    bool same_as(const Stroke& other) const;
};

/// The whole pixels that a stroke can mark, with a margin for the smoothing of its edges, within its clip.
Rect box_of_stroke(const Rect& shape, const Transform& to_screen, const Rect& clip);

/// Where the screen may differ between two frames, as a few rectangles of whole pixels: the boxes of the strokes of
/// either frame that the other does not draw alike and in the same order, and the whole boxes of the sampled strokes
/// of `after` that those meet. Nothing when the frames look the same. `kept`, when given, tells for each stroke of
/// `after` whether `before` drew it alike and in the same order.
std::vector<Rect> damage_between(const std::vector<Stroke>& before, const std::vector<Stroke>& after,
                                 const Rect& screen, std::vector<bool>* kept = nullptr);

}  // namespace tefo
