#pragma once

#include "ui/buttons.h"
#include "ui/figure.h"

namespace tefo {

/// The file of `art/cast/` of the trader who sells a crop.
std::string stallholder_of(int vegeNo);

/// One stall of the street, with its trader and its price mark. Its position is the middle of its foot.
class Stall final : public Node {
public:
    Stall(const Place& place, int vegeNo, double price);

    /// All of the stall.
    Pressable& button;

    /// A member of the family walks up to it and stays.
    void receive(int member, std::string_view who);
    /// The member who came, or 0.
    int visitor() const { return visitor_; }
    /// Pulls the shutter down.
    void close();
    bool is_closed() const { return closed_.visible; }
    /// The trader calls out for a moment.
    void hurry();

private:
    int vegeNo_;
    Figure& tenin_;
    Node& closed_;
    Picture& sekasi_;
    int visitor_ = 0;
};

}  // namespace tefo
