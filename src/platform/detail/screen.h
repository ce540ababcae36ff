#pragma once

#include <SDL.h>

#include "platform/image.h"

namespace tefo {

/// Puts frames into a window: through the GPU where there is one, and in software otherwise.
class Screen {
public:
    static std::unique_ptr<Screen> open(SDL_Window* window);

    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// In real pixels.
    virtual Size size() const = 0;
    /// True when presenting the same frame again would sharpen it. What is `upcoming` is rasterised ahead of need.
    virtual bool present(const DrawList& frame, const DrawList& upcoming) = 0;
    /// After a change of size, or when the GPU has lost its textures.
    virtual void reset() = 0;
    /// Has the next frame drawn whole, when what the window showed has been lost.
    virtual void repaint() = 0;
};

}  // namespace tefo
