#pragma once

#include <vector>

#include "stage/picture.h"
#include "ui/widget.h"

namespace tefo {

/// What the farm owns: its land, its crops and its money. "on1" to "on3" light one of them, and "taiki" none.
/// Placed at the origin it stands along the foot of the screen.
class FarmPanel final : public Widget {
public:
    /// The y at which it is out of sight.
    static constexpr double kLowered = 500;

    explicit FarmPanel(const Place& place);

private:
    /// Gives the room for its picture.
    Node& add_tile(const Words& heading, std::string_view name, const Words& caption);
    /// -1 for none.
    void light(int index);

    Node& sheet_;
    std::vector<Box*> tiles_;
};

}  // namespace tefo
