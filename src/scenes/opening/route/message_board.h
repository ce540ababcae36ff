#pragma once

#include "scenes/opening/route/messages.h"
#include "stage/node.h"

namespace tefo {

/// One message, opened over the rest of the screen. It rises when it is placed, and removes itself when it is closed.
class MessageBoard final : public Node {
public:
    MessageBoard(const Place& place, const Message& message, Action closed);
};

}  // namespace tefo
