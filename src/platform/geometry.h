#pragma once

#include <cstdint>

namespace tefo {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double w = 0;
    double h = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.w, size.h}; }
    static constexpr Rect centred(Size size) { return {-size.w / 2, -size.h / 2, size.w, size.h}; }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Size size() const { return {w, h}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    constexpr bool contains(const Rect& r) const {
        return contains(r.corner()) && contains(Point{r.right(), r.bottom()});
    }
    Rect overlap(const Rect& other) const;
    Rect joined(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The coordinate space of the whole game, whatever the screen.
inline constexpr Rect kStage{0, 0, 1920, 1080};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform shift(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Transform turn(double degrees, Point about = {});

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& r) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    /// The larger of the two stretches.
    double magnification() const;
    bool operator==(const Transform&) const = default;
};

struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;

    constexpr Color faded(double to) const { return {rgb, to}; }
    constexpr double red() const { return ((rgb >> 16U) & 0xFFU) / 255.0; }
    constexpr double green() const { return ((rgb >> 8U) & 0xFFU) / 255.0; }
    constexpr double blue() const { return (rgb & 0xFFU) / 255.0; }
    bool operator==(const Color&) const = default;
};

}  // namespace tefo
