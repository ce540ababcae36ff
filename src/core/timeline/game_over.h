#pragma once

#include "stage/node.h"

namespace tefo {

/// Dims the scene and drops the words "Game over" onto it.
class GameOverBanner final : public Node {
public:
    explicit GameOverBanner(const Place& place);
};

/// Says why the game is over, and what to try next time. Its position is its centre.
class GameOverComment final : public Node {
public:
    /// `comment` is "c1" when the money ran out, "c2" after a drought or a flood.
    GameOverComment(const Place& place, std::string_view comment);
};

}  // namespace tefo
