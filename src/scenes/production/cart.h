#pragma once

#include <string>

#include "stage/picture.h"
#include "ui/widget.h"

namespace tefo {

/// The barrow on the shop's counter, and the flight of what is bought into it. Place it at the origin.
class Cart final : public Widget {
public:
    explicit Cart(const Place& place);

    bool is_in_flight() const { return flight_ != TimerId::none; }
    /// Throws a picture from a point of the stage into the barrow.
    void fly(const std::string& art, Point from, Action landed);

private:
    void land();

    Node& load_;
    Picture& crop_box_;
    Picture& cart_;
    TimerId flight_ = TimerId::none;
    int flight_step_ = 0;
};

}  // namespace tefo
