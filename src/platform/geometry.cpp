/*
 * Computes boxes and affine maps as new values, leaving the operands unchanged. An empty `overlap`
 * can go straight into `joined`, which ignores it.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tefo {

// Boxes that lie apart give a negative size, which `empty` reports: spans 0 to 10 and 20 to 30
// give width 10 - 20 = -10.
Rect Rect::overlap(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect Rect::joined(const Rect& other) const {
    // An empty box adds not even its corner, so a default Rect can start a running union.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::turn(double degrees, Point about) {
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    // The shift is `about` minus its turned self, which keeps `about` in place.
    return {cos, sin, -sin, cos, about.x - cos * about.x + sin * about.y, about.y - sin * about.x - cos * about.y};
}

Rect Transform::operator()(const Rect& r) const {
    const Point middle = (*this)(r.centre());
    // Absolute values keep sizes positive: a quarter turn makes 4 by 2 into 2 by 4.
    const double w = std::abs(a) * r.w + std::abs(c) * r.h;
    const double h = std::abs(b) * r.w + std::abs(d) * r.h;
    return {middle.x - w / 2, middle.y - h / 2, w, h};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    // Must not be zero: a map that flattens the plane has no inverse.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Transform::magnification() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace tefo
