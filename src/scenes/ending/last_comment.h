#pragma once

#include "ui/widget.h"

namespace tefo {

/// The total once more, with the ribbon and the comment of its band, beside the ladder of all six bands.
/// Place it at the origin.
class LastComment final : public Widget {
public:
    LastComment(const Place& place, int score);

private:
    void place_legend();
    void award(int band);

    Node& hanrei_;
};

}  // namespace tefo
