/*
 * Keeps the tree of nodes and ties what a node starts on the clock to its time on display. A child
 * is constructed, inserted among its siblings by layer and then started. life_ marks a node as on
 * display; once end_life() has cleared it for a node and its children, they can start no more
 * timers or tweens.
 */
#include "stage/node.h"

#include <algorithm>

#include "stage/stage.h"

namespace tefo {

Node::Node(const Place& place)
    : x{place.position.x}, y{place.position.y}, stage_{place.stage}, parent_{place.parent}, name_{place.name} {
    // A node made under a parent that has already left the display gets no life either.
    if (parent_ == nullptr || parent_->on_display()) life_ = std::make_shared<char>();
}

Node::~Node() {
    end_life();
}

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    insert(std::move(child));
    added.start();
}

void Node::insert(std::unique_ptr<Node> child) {
    // Finds the place after the last sibling of the same or a lower layer: among layers 0, 0, 1 a
    // new child of layer 0 goes to index 2.
    const auto behind = std::ranges::upper_bound(children_, child->layer_, {}, [](const auto& n) { return n->layer_; });
    children_.insert(behind, std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    // Needs a parent, so the top node can be neither removed nor moved to another layer.
    auto& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    if (found == siblings.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    return self;
}

void Node::remove() {
    // Weak handles turn null and clock entries go now, though the object itself lives until the
    // stage destroys it.
    end_life();
    stage_.destroy_later(detach());
}

void Node::remove_children() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::set_layer(int layer) {
    layer_ = layer;
    // A node that is still being constructed is not among its siblings yet.
    if (auto self = detach()) parent_->insert(std::move(self));
}

void Node::end_life() {
    if (!life_) return;
    life_.reset();
    if (has_used_clock_) stage_.clock().forget(this);
    for (const auto& child : children_) child->end_life();
}

std::string Node::path() const {
    const std::string above = parent_ == nullptr ? "" : parent_->path();
    // Adds a dot only between two names: "a", an unnamed node and "b" give "a.b".
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

Transform Node::to_parent() const {
    if (rotation == 0) return {scale_x, 0, 0, scale_y, x, y};
    // Scales first, then turns, then shifts, so that x and y are not affected by the node's own
    // scale or rotation.
    return Transform::shift({x, y}) * Transform::turn(rotation) * Transform::scaling(scale_x, scale_y);
}

Transform Node::to_stage() const {
    return parent_ == nullptr ? to_parent() : parent_->to_stage() * to_parent();
}

Rect Node::bounds() const {
    Rect box = own_bounds();
    for (const auto& child : children_) {
        if (child->visible) box = box.joined(child->to_parent()(child->bounds()));
    }
    return mask ? box.overlap(*mask) : box;
}

bool Node::hovered() const {
    return stage_.hovered() == this;
}

bool Node::pressed() const {
    return stage_.pressed() == this;
}

Duration Node::now() const {
    return stage_.clock().now();
}

TimerId Node::after(Duration delay, Action action) {
    has_used_clock_ = true;
    return on_display() ? stage_.clock().schedule(this, delay, {}, std::move(action)) : TimerId::none;
}

TimerId Node::every(Duration period, Action action) {
    has_used_clock_ = true;
    return on_display() ? stage_.clock().schedule(this, period, period, std::move(action)) : TimerId::none;
}

void Node::cancel(TimerId timer) {
    stage_.clock().cancel(timer);
}

std::vector<Track> Node::tracks_to(const Look& look) {
    std::vector<Track> tracks;
    const auto add = [&](double& value, const std::optional<double>& to) {
        if (to) tracks.push_back({&value, *to});
    };
    add(x, look.x);
    add(y, look.y);
    // The scale of one axis wins over the common one: scale 2 with scale_x 3 gives 3 across and 2
    // down.
    add(scale_x, look.scale_x ? look.scale_x : look.scale);
    add(scale_y, look.scale_y ? look.scale_y : look.scale);
    add(rotation, look.rotation);
    add(alpha, look.alpha);
    return tracks;
}

void Node::set(const Look& look) {
    for (const Track& track : tracks_to(look)) {
        // Without this, a running tween would overwrite the new value the next time it is shown.
        if (has_used_clock_) stage_.clock().release(track.value);
        *track.value = track.to;
    }
    visible = look.visible.value_or(visible);
}

void Node::tween(const Look& to, Duration duration, TweenOptions options) {
    if (!on_display()) return;
    if (to.visible) {
        // Showing waits for the start, after any delay, and hiding for the completion, so a tween
        // stopped early does not hide the node. The caller's own callback runs after the change.
        Action& moment = *to.visible ? options.on_start : options.on_complete;
        moment = [this, shown = *to.visible, then = std::move(moment)] {
            visible = shown;
            if (then) then();
        };
    }
    has_used_clock_ = true;
    stage_.clock().tween(this, tracks_to(to), duration, std::move(options));
}

void Node::tween_value(double& value, double to, Duration duration, TweenOptions options) {
    if (!on_display()) return;
    has_used_clock_ = true;
    stage_.clock().tween(this, {{&value, to}}, duration, std::move(options));
}

void Node::stop_tweens() {
    stage_.clock().stop_tweens(this);
}

}  // namespace tefo
