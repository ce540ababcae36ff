#pragma once

#include <cstdint>

#include "ui/buttons.h"

namespace tefo {

/// One of the meeting's eight cards, in its place in the two rows: partners 1 to 7, and the player's own.
/// Place it at the origin.
class PartnerCard final : public Pressable {
public:
    static constexpr int kOwn = 8;

    enum class Side : std::uint8_t { blank, face, business, visited };

    PartnerCard(const Place& place, int number, bool priced);

    void show(Side side);
    Side side() const { return side_; }
    /// A quick turn about its upright.
    void flip();

private:
    Picture& back_;
    Node& front_;
    Node& man_;
    Node& work_;
    Node& tick_;
    Node& coin_;
    Side side_ = Side::blank;
};

}  // namespace tefo
