#pragma once

#include <compare>
#include <cstdint>

namespace tefo {

/// A span of game time in 1/3000 s, so that a millisecond and a thirtieth of a second are both exact.
struct Duration {
    static constexpr std::int64_t kTicksPerSecond = 3000;

    std::int64_t ticks = 0;

    constexpr double seconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr std::int64_t milliseconds() const { return ticks * 1000 / kTicksPerSecond; }

    friend constexpr Duration operator+(Duration a, Duration b) { return {a.ticks + b.ticks}; }
    friend constexpr Duration operator-(Duration a, Duration b) { return {a.ticks - b.ticks}; }
    friend constexpr Duration operator*(Duration a, std::int64_t times) { return {a.ticks * times}; }
    friend constexpr double operator/(Duration a, Duration b) { return a.seconds() / b.seconds(); }
    auto operator<=>(const Duration&) const = default;
};

constexpr Duration milliseconds(std::int64_t count) {
    return {count * Duration::kTicksPerSecond / 1000};
}

constexpr Duration thirtieths(std::int64_t count) {
    return {count * Duration::kTicksPerSecond / 30};
}

/// To the nearest tick; `count` is not negative.
constexpr Duration seconds(double count) {
    return {(static_cast<std::int64_t>(count * 2 * Duration::kTicksPerSecond) + 1) / 2};
}

constexpr Duration operator""_ms(unsigned long long count) {
    return milliseconds(static_cast<std::int64_t>(count));
}

}  // namespace tefo
