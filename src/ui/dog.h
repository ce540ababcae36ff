#pragma once

#include <vector>

#include "ui/widget.h"

namespace tefo {

/// The farm dog. It goes from one idle to another by itself, and chases its tail when it is clicked.
/// Its position is the ground under it.
class Dog final : public Widget {
public:
    explicit Dog(const Place& place);

private:
    /// Ends whatever it was doing.
    void stand();
    void wag(int times);
    void lie_down();
    void move_legs(int strides);
    void turn(double facing);

    Node& dog_btn_;
    Node& animal_;
    Picture& tail_;
    std::vector<Picture*> legs_;
    Picture* body_ = nullptr;
    Picture* head_ = nullptr;
    Picture* ear_ = nullptr;
};

}  // namespace tefo
