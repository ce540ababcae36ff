#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace tefo {

/// One thing that the player or the desktop did. Mouse and touch look the same here.
struct InputEvent {
    enum class Kind : std::uint8_t {
        press,
        move,
        release,
        /// The pointer has left: a finger lifted, or the mouse out of the window.
        leave,
        /// The wheel turned by `position.y` notches.
        scroll,
        typed,
        /// The text that an input method is still working on.
        composing,
        backspace,
        control_key,
        activate,
        deactivate,
        close,
    };

    Kind kind;
    /// In stage coordinates.
    Point position = {};
    std::string text = {};
};

}  // namespace tefo
