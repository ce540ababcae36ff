/*
 * Walks the nodes from back to front, carrying transform, alpha and clip down to the children, and
 * collects the images they draw into a Frame.
 */
#include "stage/painter.h"

#include <algorithm>

#include "stage/node.h"

namespace tefo {

void Painter::visit(const Node& node) {
    const bool coming = !node.visible && node.shows_soon && !ahead_;
    if ((!node.visible && !coming) || node.alpha <= 0 || node.scale_x == 0 || node.scale_y == 0) return;
    // Each node works on a copy, so its changes do not reach its siblings; the frame is shared.
    Painter inner = *this;
    inner.ahead_ = ahead_ || coming;
    inner.node_ = &node;
    inner.to_stage_ = to_stage_ * node.to_parent();
    inner.alpha_ *= std::min(node.alpha, 1.0);
    if (node.mask) inner.clip_ = clip_.overlap(inner.to_stage_(*node.mask));
    if (inner.clip_.empty()) return;
    node.paint(inner);
    for (const auto& child : node.children()) inner.visit(*child);
}

void Painter::draw(const ImagePtr& image, const Transform& placed, Color tint) {
    if (!image) return;
    (ahead_ ? frame_.upcoming : frame_.items)
        .push_back({image, to_stage_ * placed, tint.faded(tint.alpha * alpha_), clip_});
    // Keeps drawers parallel to items, index by index.
    if (!ahead_) frame_.drawers.push_back(node_);
}

void Painter::redraw_after(Duration delay) {
    frame_.stale_after = std::min(frame_.stale_after.value_or(delay), delay);
}

}  // namespace tefo
