#pragma once

#include <cstdint>

namespace tefo {

/// A seeded source of chance (SplitMix64). The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    /// A number in [0, 1).
    double uniform() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
    }

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(uniform() * count); }

private:
    std::uint64_t state_;
};

}  // namespace tefo
