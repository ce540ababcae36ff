#pragma once

#include <optional>

#include "platform/image.h"
#include "stage/duration.h"

namespace tefo {

class Node;

/// What the stage looks like at one moment.
struct Frame {
    DrawList items;
    /// The node that drew each of `items`.
    std::vector<const Node*> drawers;
    /// What hidden nodes that are about to show would draw, to be rasterised ahead of need.
    DrawList upcoming;
    /// How soon something that moves by itself wants to be drawn again.
    std::optional<Duration> stale_after;
};

/// Walks the display tree and lists what it shows.
class Painter {
public:
    explicit Painter(Frame& frame) : frame_{frame} {}

    /// Paints a node and all that is in it.
    void visit(const Node& node);

    /// Adds an image in the coordinates of the node being painted. A null image adds nothing.
    void draw(const ImagePtr& image, const Transform& placed = {}, Color tint = {0xFFFFFF});
    /// For a node whose look is a function of the time.
    void redraw_after(Duration delay);

private:
    Frame& frame_;
    /// It paints what is to come.
    bool ahead_ = false;
    const Node* node_ = nullptr;
    Transform to_stage_;
    double alpha_ = 1;
    Rect clip_ = kStage;
};

}  // namespace tefo
