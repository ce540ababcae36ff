#pragma once

#include "stage/node.h"

namespace tefo {

/// The lesson of the sales: the sum that turns an offer by the kilo into one for the whole harvest. The answer is
/// left to the player. Each term has the colour of the board that it belongs with. Its position is its top left.
class PriceHint final : public Node {
public:
    explicit PriceHint(const Place& place);

    void write(int harvest, double unit_price);
    /// Shows the hint, and uncovers its terms one after another.
    void reveal();

private:
    std::vector<Node*> terms_;
};

}  // namespace tefo
