#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "stage/clock.h"

namespace tefo {

class Node;
class Painter;
class Stage;

/// Where a new node goes. Every node's constructor takes one first and hands it to its base.
struct Place {
    Stage& stage;
    Node* parent;
    std::string_view name;
    Point position;
};

/// The properties that `set` and `tween` change; those left out stay as they are.
struct Look {
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> scale = {};
    std::optional<double> scale_x = {};
    std::optional<double> scale_y = {};
    std::optional<double> rotation = {};
    std::optional<double> alpha = {};
    /// A tween shows the node as it starts, or hides it as it ends.
    std::optional<bool> visible = {};
};

/// A handle that turns null when its node leaves the display.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& node) : node_{&node}, life_{node.life()} {}  // NOLINT(google-explicit-constructor)

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Anything on the stage. A node owns its children, and its timers, tweens and handlers end when it is removed.
/// On its own it is an invisible group.
class Node {
public:
    explicit Node(const Place& place);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    double x;
    double y;
    double scale_x = 1;
    double scale_y = 1;
    /// Degrees, clockwise, about the node's origin.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// Nothing outside this rectangle, in the node's own coordinates, is seen or can be pressed.
    std::optional<Rect> mask;
    /// It is meant to rest partly or wholly off the stage, as a strip or a parked panel does.
    bool slides = false;
    /// It lies over the scene to hide it, as a veil or a sheet does, so that the words it covers are not meant to be
    /// read.
    bool veils = false;
    /// While hidden, it is about to show: what it would draw is rasterised ahead of need, in frames with time to spare.
    bool shows_soon = false;

    /// A press and a release on this node.
    Action on_click;
    Action on_press;
    /// A press that began on this node has ended, wherever.
    Action on_release;
    /// The pressed pointer has moved by this much.
    std::function<void(Point)> on_drag;
    /// What takes presses, in the node's own coordinates; when unset, the box around all that it shows.
    std::optional<Rect> hit_area;
    /// Takes presses even without a handler, so that nothing behind it does.
    bool covers = false;
    /// False turns off the handlers of this node and of everything in it.
    bool enabled = true;

    /// Adds a child in front of the others of its layer. An unnamed child is left out of paths.
    template <class T = Node, class... Args>
    T& place(std::string_view name, Point position = {}, Args&&... args) {
        auto made = std::make_unique<T>(Place{stage_, this, name, position}, std::forward<Args>(args)...);
        T& child = *made;
        adopt(std::move(made));
        return child;
    }
    /// Takes the node off the display at once. It is destroyed when the current event is over.
    void remove();
    void remove_children();
    /// Moves the node in front of its siblings of this layer and below; all start in layer 0.
    void set_layer(int layer);
    void bring_to_front() { set_layer(layer_); }

    const std::string& name() const { return name_; }
    /// The names from the top down, joined by dots.
    std::string path() const;
    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool on_display() const { return life_ != nullptr; }
    std::weak_ptr<void> life() const { return life_; }

    Point position() const { return {x, y}; }
    Transform to_parent() const;
    Transform to_stage() const;
    /// The box around the node and its visible children, in its own coordinates.
    Rect bounds() const;
    bool has_handler() const { return on_click || on_press || on_release || on_drag; }
    bool hovered() const;
    bool pressed() const;

    Duration now() const;
    TimerId after(Duration delay, Action action);
    TimerId every(Duration period, Action action);
    void cancel(TimerId timer);

    /// Changes properties at once, ending their running tweens. Assigning to the fields does not end them.
    void set(const Look& look);
    void tween(const Look& to, Duration duration, TweenOptions options = {});
    /// The game's usual move: a tween with a fast start and a soft stop.
    void slide(const Look& to, Duration duration = Easing::SHOW_DURATION) {
        tween(to, duration, {.ease = Easing::easeOut});
    }
    /// Tweens any number that lives as long as this node: a width, a counter.
    void tween_value(double& value, double to, Duration duration, TweenOptions options = {});
    /// Ends this node's tweens, also those still waiting out their delay.
    void stop_tweens();

    /// What the node itself shows, behind its children.
    virtual void paint(Painter& /*painter*/) const {}
    virtual Rect own_bounds() const { return {}; }
    /// The pointer has come, gone, pressed or let go.
    virtual void pointer_changed() {}
    /// The wheel has turned over it. False passes that on to its parent.
    virtual bool scroll(double /*notches*/) { return false; }

protected:
    /// Runs once the node is whole and in its place.
    virtual void start() {}
    /// Takes in and starts a child that was made with a `Place` under this node.
    void adopt(std::unique_ptr<Node> child);

private:
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void end_life();
    std::vector<Track> tracks_to(const Look& look);

    Stage& stage_;
    Node* parent_;
    std::string name_;
    int layer_ = 0;
    bool has_used_clock_ = false;
    std::shared_ptr<void> life_;
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace tefo
