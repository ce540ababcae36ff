#pragma once

#include <vector>

#include "ui/figure.h"
#include "ui/widget.h"

namespace tefo {

/// The Youths' hen, at the young wife's feet. It pecks, looks about, flaps, scratches and fluffs itself up, 2.2 s
/// each, never the same twice running. Its position is the wife's mark; it stands in front of her.
class Hen final : public Widget {
public:
    Hen(const Place& place, Facing facing);

private:
    void draw();
    void stand();
    void peck(int times);
    void turn(double facing);

    Node& animal_;
    Picture& leg_far_;
    Picture& body_;
    Picture& wing_;
    Picture& leg_near_;
    Picture& head_;
    double facing_;
    /// The segment shown last, from 0 to 4.
    int rr_ = 0;
};

}  // namespace tefo
