#pragma once

#include "stage/node.h"

namespace tefo {

/// One crop's corner of the harvest event: plants and full baskets that rise out of the soil.
/// Its position is the middle of the field at the top of the stage.
class GrowingField final : public Node {
public:
    GrowingField(const Place& place, int vegeNo);

    /// Grows by one to five steps, beginning in two seconds.
    void vege_move(int housaku);

private:
    Node& back_;
    Node& front_;
};

/// A rosette with a crop's quality, as a figure and as stars. It pops up after `delay`.
class Medal final : public Node {
public:
    Medal(const Place& place, int quality, Duration delay);
};

}  // namespace tefo
