#pragma once

#include "stage/node.h"

namespace tefo {

/// The crop on sale: its basket, behind a sign with its name, its weight and its quality. Its position is the middle
/// of the sign's top edge.
class CropTag final : public Node {
public:
    using Node::Node;

    void show(int vegeNo, int harvest, int quality);
    /// Leaves the weight to a sum that shows it already, and gives the stars the sign's whole width.
    void show_weight(bool shown);

private:
    Node* weight_ = nullptr;
    Node* stars_ = nullptr;
};

}  // namespace tefo
