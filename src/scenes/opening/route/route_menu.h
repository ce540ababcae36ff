#pragma once

#include <vector>

#include "scenes/opening/route/choice_card.h"
#include "ui/widget.h"

namespace tefo {

/// The four routes as cards. When it is placed, it lights those of `hinted` in turn, until the player chooses one.
class RouteMenu final : public Widget {
public:
    RouteMenu(const Place& place, const std::vector<int>& hinted, const std::function<void(int route_type)>& chosen);
};

}  // namespace tefo
