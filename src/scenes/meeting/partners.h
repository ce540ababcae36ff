#pragma once

#include <array>

#include "platform/catalog.h"

namespace tefo {

/// One of the seven whom a farmer can meet.
struct Partner {
    /// The file of `art/cast/`.
    std::string_view who;
    Words trade;
    /// What they offer, what to ask them, and what meeting them brings in this game.
    std::array<Words, 3> pages;
    /// The picture of the last page.
    std::string_view reward_art;
};

/// 1 to 7.
const Partner& partner_numbered(int number);
/// The picture of page 0 to 2. The first is also the business side of the partner's card.
std::string partner_art(int number, int page);

}  // namespace tefo
