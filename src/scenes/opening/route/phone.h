#pragma once

#include "scenes/opening/route/messages.h"
#include "stage/picture.h"

namespace tefo {

/// The farmer's phone, held up close, with its list of messages. Placed at y 0 it stands right of the middle.
class Phone final : public Node {
public:
    /// The y at which it is out of sight.
    static constexpr double kLowered = 1000;

    explicit Phone(const Place& place);

    /// Lists a message under those that are there. Pressing it marks it as read, and runs `opened`.
    void add(std::string_view name, const Message& message, Action opened);
    int count_read() const { return read_; }

private:
    Picture& body_;
    int listed_ = 0;
    int read_ = 0;
};

}  // namespace tefo
