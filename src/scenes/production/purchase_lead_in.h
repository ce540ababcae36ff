#pragma once

#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// The farmer arrives at the farm shop: on route 1 with a plan, on route 2 with the project's list.
class PurchaseLeadIn final : public Scene {
public:
    PurchaseLeadIn(const Place& where, SceneLabel label);

private:
    void script_own_plan();
    void script_project_list();

    Figure& man2 = place<Figure>("man2", {330, 990}, cast::kPartner);
    Figure& man = place<Figure>("man", {640, 1010}, cast::kFarmer);
};

}  // namespace tefo
