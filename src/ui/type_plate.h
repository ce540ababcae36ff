#pragma once

#include "ui/widget.h"

namespace tefo {

/// "Youths", "Middles", "Women" or "Seniors", for `farmers_type` 1 to 4; nothing for any other.
Words farmer_type_name(int farmers_type);

/// A wooden plate that names the farmer's type.
class TypePlate final : public Widget {
public:
    /// Under the open money meter.
    static constexpr Point kCorner{1606, 360};

    explicit TypePlate(const Place& place);
};

}  // namespace tefo
