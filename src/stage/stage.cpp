/*
 * Turns time and input into calls on the nodes of one tree. A press picks the frontmost live node
 * under the pointer and holds it weakly; drags, the release and the click then go to that node
 * while it lasts. Each event and each advance ends by working out the hovered node again and
 * destroying the nodes queued in `removed_`, which keeps a node alive while its own handler is
 * still running.
 */
#include "stage/stage.h"

#include <ranges>

#include "stage/input_field.h"

namespace tefo {
namespace {

/// The frontmost node under the point that takes presses. The point is in the parent's coordinates.
Node* hit(Node& node, Point point, bool enabled) {
    // A scale of zero flattens the node to nothing, and its transform would have no inverse for
    // the next line.
    if (!node.visible || node.scale_x == 0 || node.scale_y == 0) return nullptr;
    const Point local = node.to_parent().inverse()(point);
    if (node.mask && !node.mask->contains(local)) return nullptr;
    enabled = enabled && node.enabled;
    for (const auto& child : std::views::reverse(node.children())) {
        if (Node* found = hit(*child, local, enabled)) return found;
    }
    // A node that covers is found even when disabled, so it shields what lies behind; `target_at`
    // then turns it into null.
    if (!node.covers && !(enabled && node.has_handler())) return nullptr;
    const Rect area = node.hit_area ? *node.hit_area : node.bounds();
    return !area.empty() && area.contains(local) ? &node : nullptr;
}

bool is_live(const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->parent()) {
        if (!above->enabled) return false;
    }
    return node.has_handler();
}

/// By value, since a handler may replace itself.
template <class Handler, class... Args>
void call(Handler handler, Args... args) {  // NOLINT(performance-unnecessary-value-param)
    if (handler) handler(args...);
}

}  // namespace

Stage::Stage() : top_{std::make_unique<Node>(Place{*this, nullptr, "", {}})} {}

Stage::~Stage() = default;

void Stage::advance(Duration by) {
    const Duration until = clock_.now() + by;
    while (clock_.step(until)) removed_.clear();
    finish_event();
}

void Stage::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const Point before = pointer_;
    if (event.kind == Kind::press || event.kind == Kind::move || event.kind == Kind::release) {
        pointer_ = event.position;
        pointer_present_ = true;
    }
    switch (event.kind) {
        case Kind::press: press(); break;
        case Kind::move: move(before); break;
        case Kind::release: release(); break;
        case Kind::leave: pointer_present_ = false; break;
        // A scroll event carries its notches in `position.y`, which is why `pointer_` is not taken
        // from it.
        case Kind::scroll: scroll(event.position.y); break;
        case Kind::typed:
        case Kind::composing:
        case Kind::backspace:
            if (focus) focus->handle(event);
            break;
        default: call(on_signal, event.kind);
    }
    finish_event();
}

void Stage::paint(Frame& frame) const {
    frame.items.clear();
    frame.drawers.clear();
    frame.upcoming.clear();
    frame.stale_after.reset();
    Painter{frame}.visit(*top_);
}

Node* Stage::target_at(Point point) const {
    Node* found = kStage.contains(point) ? hit(*top_, point, true) : nullptr;
    return found != nullptr && is_live(*found) ? found : nullptr;
}

void Stage::destroy_later(std::unique_ptr<Node> node) {
    removed_.push_back(std::move(node));
}

void Stage::press() {
    if (pointer_down_) return;
    pointer_down_ = true;
    pressed_at_ = pointer_;
    ++presses_;
    Node* target = target_at(pointer_);
    if (target == nullptr) return;
    pressed_ = *target;
    target->pointer_changed();
    call(target->on_press);
}

void Stage::move(Point from) {
    // Going from (100, 50) to (110, 45) gives a drag of (10, -5), even when the pointer has left
    // the node.
    if (pressed_ && is_live(*pressed_.get())) call(pressed_->on_drag, pointer_ - from);
}

void Stage::release() {
    if (!std::exchange(pointer_down_, false)) return;
    const Weak<Node> target = std::exchange(pressed_, {});
    // Settled before any handler runs, since one may move or remove nodes; the weak `target` is
    // tested again before each call.
    const bool clicked = target && target_at(pointer_) == target.get();
    if (kStage.contains(pointer_)) call(on_any_click, pointer_);
    if (target) target->pointer_changed();
    if (target && is_live(*target.get())) call(target->on_release);
    if (target && clicked) call(target->on_click);
}

void Stage::scroll(double notches) const {
    Node* node = hovered();
    while (node != nullptr && !node->scroll(notches)) node = node->parent();
}

void Stage::set_hovered(Node* node) {
    if (node == hovered_.get()) return;
    // `hovered_` changes before either node is told, so both see the new state.
    const Weak<Node> left = std::exchange(hovered_, node == nullptr ? Weak<Node>{} : Weak<Node>{*node});
    if (left) left->pointer_changed();
    if (hovered_) hovered_->pointer_changed();
}

void Stage::finish_event() {
    // Done after time passes too, since a node may move under a still pointer.
    set_hovered(pointer_present_ ? target_at(pointer_) : nullptr);
    removed_.clear();
}

}  // namespace tefo
