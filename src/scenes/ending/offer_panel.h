#pragma once

#include "core/rules/sales.h"
#include "stage/picture.h"

namespace tefo {

/// The board on which a middle man shows an offer, either by the kilo or for the whole harvest. Its position is its
/// centre.
class OfferPanel final : public Node {
public:
    enum class Form { unit_price, total };

    explicit OfferPanel(const Place& place);

    void show(const Offer& offer, Form form);
    /// Frames and ticks the offer that the player has picked.
    void mark(bool picked);

private:
    Box& frame_;
    Node& board_;
    Node& tick_;
};

}  // namespace tefo
