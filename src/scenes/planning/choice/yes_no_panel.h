#pragma once

#include "stage/clip.h"
#include "stage/picture.h"

namespace tefo {

/// The paddle that shows one member's answer. It comes up on "on", goes down on "off", and rests out of view on
/// "taiki". Its position is the foot of its handle.
class YesNoPanel final : public Clip {
public:
    explicit YesNoPanel(const Place& place);

    /// It says yes until told otherwise.
    void set_answer(bool yes);

private:
    Picture& yes_no_panel_;
};

}  // namespace tefo
