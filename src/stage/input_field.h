#pragma once

#include "platform/input_event.h"
#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// One line that the player types, with a caret and the input method's unfinished text. It has no background of its
/// own. It takes the keyboard when it is placed, and again when it is pressed.
class InputField final : public Node {
public:
    /// `most_characters` counts them as the reader sees them: a letter with its accents is one.
    InputField(const Place& place, Size box, std::size_t most_characters, const TextStyle& style);

    Action on_change;
    /// Typing that the field left out: a character past the most it holds, one that no font of the game has, or one
    /// that draws nothing by itself.
    Action on_refused;

    const std::string& value() const { return value_; }
    void set_value(std::string_view value);
    void take_focus();
    void drop_focus();
    void handle(const InputEvent& event);

    Rect own_bounds() const override { return line_.own_bounds(); }

private:
    void refresh();

    Text& line_;
    Box& caret_;
    Box& underline_;
    std::size_t most_characters_;
    std::string value_;
    std::string composing_;
    TimerId blink_ = TimerId::none;
};

}  // namespace tefo
