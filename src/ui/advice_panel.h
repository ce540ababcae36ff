#pragma once

#include "ui/widget.h"

namespace tefo {

/// The officer's sheet of advice on the play so far. Placed at the origin, it parks itself below the screen. Its host
/// calls `rise`, then `put_advice` and `offer_close` while it is on its way, and `sink` once it has been closed.
class AdvicePanel final : public Widget {
public:
    explicit AdvicePanel(const Place& place);

    /// Hides the end button and slides up.
    void rise();
    /// Writes the advice afresh from the state of the game; at the final result, with the closing passage.
    void put_advice();
    /// See `offer_to_close`.
    void offer_close(Action closed);
    void sink();

private:
    Node& veil_;
    Text& textbox_;
};

/// Lays the close button `tomei_tojirul_btn3` over the whole of `host`, for an overlay that has hidden the end button.
/// A click anywhere plays its cue, shows the end button again, takes the close button away and calls `closed`. The
/// button itself stands at `corner`, on the overlay's top right.
void offer_to_close(Node& host, Action closed, Point corner = {1810, 110});

}  // namespace tefo
