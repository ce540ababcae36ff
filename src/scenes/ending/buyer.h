#pragma once

#include "ui/figure.h"
#include "ui/widget.h"

namespace tefo {

/// The place of one middle man at the farm gate. Its labels: "in", "out", "off" (stands silent), "on" (makes an
/// offer), "on2" (waves), "on3" (speaks) and "on4" (butts in).
class Buyer final : public Widget {
public:
    Buyer(const Place& place, Facing looking);

    /// Puts the middle man of a letter from 'A' to 'H' in the wings.
    void send_for(char letter);
    Figure& figure() const { return *buyer_; }

private:
    Action strike(std::string_view pose, std::string_view face);

    Facing looking_;
    Figure* buyer_ = nullptr;
};

}  // namespace tefo
