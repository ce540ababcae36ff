#pragma once

#include "ui/panel.h"

namespace tefo {

/// What the game's money is worth, in things that a farm household knows.
class CoinPage final : public Panel {
public:
    static constexpr Size kSize{1640, 880};

    explicit CoinPage(const Place& place);
};

}  // namespace tefo
