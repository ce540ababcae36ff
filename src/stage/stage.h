#pragma once

#include <cstdint>

#include "platform/input_event.h"
#include "stage/node.h"
#include "stage/painter.h"

namespace tefo {

class InputField;

/// The display tree, its clock and its pointer. Time and input come in; frames go out.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Node& top() const { return *top_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    /// Moves the clock on, running all that falls due.
    void advance(Duration by);
    void handle(const InputEvent& event);
    /// Lists what is to be seen now, reusing `frame`'s memory.
    void paint(Frame& frame) const;

    /// Hears every click, before the node that was clicked does.
    std::function<void(Point)> on_any_click;
    /// Hears the events that are not the pointer's or the input field's.
    std::function<void(InputEvent::Kind)> on_signal;
    /// The field that typed text goes to.
    Weak<InputField> focus;

    /// The node that a press here would reach, or null.
    Node* target_at(Point point) const;
    Node* hovered() const { return hovered_.get(); }
    Node* pressed() const { return pressed_.get(); }
    /// Where the pointer last was.
    Point pointer() const { return pointer_; }
    /// Where the last press began.
    Point pressed_at() const { return pressed_at_; }
    /// How many presses there have been.
    std::uint64_t presses() const { return presses_; }

    void destroy_later(std::unique_ptr<Node> node);

private:
    void press();
    void move(Point from);
    void release();
    void scroll(double notches) const;
    void set_hovered(Node* node);
    void finish_event();

    Clock clock_;
    std::unique_ptr<Node> top_;
    std::vector<std::unique_ptr<Node>> removed_;
    Weak<Node> hovered_;
    Weak<Node> pressed_;
    Point pointer_;
    Point pressed_at_;
    bool pointer_present_ = false;
    bool pointer_down_ = false;
    std::uint64_t presses_ = 0;
};

}  // namespace tefo
