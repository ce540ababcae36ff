/*
 * Moves one picture between a lowered and a raised look from scripts at three labelled frames,
 * while the answer only swaps the image and so can be set in any position.
 */
#include "scenes/planning/choice/yes_no_panel.h"

namespace tefo {
namespace {

constexpr Look kLowered{.y = 120, .scale = 0.3, .alpha = 0, .visible = false};
constexpr Look kRaised{.y = 0, .scale = 1, .alpha = 1, .visible = true};
constexpr Duration kSwing = 260_ms;

}  // namespace

YesNoPanel::YesNoPanel(const Place& place) : Clip{place}, yes_no_panel_{this->place<Picture>("yes_no_panel")} {
    set_answer(true);
    add_label(1, "taiki");
    add_script(1, [this] { yes_no_panel_.set(kLowered); });
    add_label(4, "on");
    add_script(4, [this] { yes_no_panel_.slide(kRaised, kSwing); });
    add_label(17, "off");
    // The return to "taiki" waits for the swing to end, since that frame sets the lowered look at
    // once.
    add_script(17, [this] { yes_no_panel_.tween(kLowered, kSwing, {.on_complete = [this] { go_to("taiki"); }}); });
}

void YesNoPanel::set_answer(bool yes) {
    yes_no_panel_.show(yes ? "planning/vote#ans1" : "planning/vote#ans2");
}

}  // namespace tefo
