#pragma once

#include <cairo.h>

#include <memory>

#include "platform/geometry.h"

namespace tefo {

/// Holds a C library's object and gives it back to that library.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// What an `Image` paints itself with, in its own coordinates.
struct Brush {
    cairo_t* cairo;

    void use(Color color) const { cairo_set_source_rgba(cairo, color.red(), color.green(), color.blue(), color.alpha); }
    void trace(const Rect& rect) const { cairo_rectangle(cairo, rect.x, rect.y, rect.w, rect.h); }
};

}  // namespace tefo
