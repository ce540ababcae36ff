#pragma once

#include <array>

#include "ui/widget.h"

namespace tefo {

/// What the farm has bought this season: the seed of each crop, pesticide and tools. It is not seen while it is empty.
class OwnedInputs final : public Widget {
public:
    /// Under the farmer-type plate.
    static constexpr Point kCorner{1606, 488};

    explicit OwnedInputs(const Place& place);

    /// Adds the icons of what has been bought since it last looked.
    void put_own_icon();

private:
    void show_icon(std::size_t slot, const std::string& art, double scale);

    Node& tray_;
    std::array<Picture*, 4> icons_{};
};

}  // namespace tefo
