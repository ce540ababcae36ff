#pragma once

#include "stage/picture.h"
#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// One of the title's two houses, with its button at the doorstep, which is its position. Its labels are "a1"
/// (inactive), "a2" (offered) and "a3" (chosen, with its lights on).
class House final : public Widget {
public:
    /// `art` names the groups `<art>-house` and `<art>-lights` of the title's sheet.
    House(const Place& place, std::string_view art, const Words& caption);

    Action on_choose;
};

}  // namespace tefo
