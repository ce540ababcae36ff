#pragma once

#include "stage/picture.h"

namespace tefo {

/// The body of a meter: a coloured head that is always seen, and a cream sheet that rolls out from under it.
/// Its top left is its position.
class Drawer final : public Node {
public:
    static constexpr Size kShut{296, 112};
    static constexpr Duration kRollTime = 300_ms;

    /// When open, the head is `head_height` tall and the whole `height`.
    Drawer(const Place& place, Color color, double head_height, double height);

    /// For what is seen only while it is shut, and only while it is open.
    Node& shut_look;
    Node& open_look;

    void roll(bool open);
    void recolor(Color color);

private:
    void fit();

    Box& shadow_;
    Box& sheet_;
    Box& head_;
    double head_height_;
    double height_;
    double rolled_out_ = 0;
};

}  // namespace tefo
