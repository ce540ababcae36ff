#pragma once

#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// The farmer and the partner talk in the yard before they plant. Every route has the same moves and its own words.
class PlantingLeadIn final : public Scene {
public:
    PlantingLeadIn(const Place& where, SceneLabel label);

private:
    /// The talk on the 33 frames after `before`. A farmer who is alone says the reply too.
    void script_talk(int before, const Words& opening, const Words& reply);
    void script_own_crops();
    void script_given_crops(const Words& opening, const Words& reply);
    Words type_line() const;

    Figure& man = place<Figure>("man", {680, 1000}, cast::kFarmer);
    Figure& man2 = place<Figure>("man2", {1240, 1000}, cast::kPartner, Facing::left);
};

}  // namespace tefo
