#pragma once

#include <string_view>

#include "platform/catalog.h"

namespace tefo {

/// An offer that reaches the farmer's phone.
struct Message {
    /// A figure of `art/cast/`, and what the phone calls it.
    std::string_view sender;
    Words sender_name;
    std::string_view picture;
    Words subject;
    Words body;
};

/// The offer of route 1, 2 or 3.
Message offer_of_route(int route_type);
/// The officer's message to those who followed the training in the first season.
Message second_season_message();

}  // namespace tefo
