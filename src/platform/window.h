#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/image.h"
#include "platform/input_event.h"

namespace tefo {

/// The game's window: it shows the stage letterboxed at the screen's real pixel size, and collects input.
class Window {
public:
    /// Throws `std::runtime_error` with one line for the user when there is no display.
    explicit Window(bool full_screen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Shows the frame, unless it is the one on the screen already. What is `upcoming` is about to be seen, and is
    /// rasterised ahead of need as time allows.
    void show(const DrawList& frame, const DrawList& upcoming = {});
    /// The last frame was drawn in a hurry or has been lost, and should be shown again.
    bool wants_redraw() const;

    /// Sleeps until there is input or the time is up, and gives all the input that has come.
    std::vector<InputEvent> wait_for_input(std::optional<int> most_ms);
    /// Real time since the window opened.
    std::int64_t elapsed_ms() const;

    void show_hand_cursor(bool hand);
    /// Asks for typed text, with the input method's candidates or the on-screen keyboard kept beside this
    /// part of the stage; nothing puts them away.
    void take_text_at(std::optional<Rect> field);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tefo
