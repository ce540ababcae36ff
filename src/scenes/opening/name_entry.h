#pragma once

#include "stage/input_field.h"
#include "ui/buttons.h"
#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// The player writes a name on the sign at the farm gate. The name of an unfinished saved game is refused.
class NameEntry final : public Scene {
public:
    explicit NameEntry(const Place& where);

private:
    InputField& place_sign();
    void check_key();
    /// Shakes the hint under the field, at a character that the field did not take.
    void point_to_hint();
    void confirm();
    void refuse();
    void allow_typing(bool allowed);

    Figure& cast_all = place<Figure>("cast_all", {500, 1000}, cast::kFarmer);
    /// What the field takes, under it. Set by `place_sign`.
    Text* name_nyuryoku = nullptr;
    InputField& txt = place_sign();
    StateButton& ok_btn = place<StateButton>("ok_btn", {1300, 890}, button::ok(), "next_btn");
};

}  // namespace tefo
