#include "core/timeline/click_to_continue.h"

#include "stage/stage.h"

namespace tefo {
namespace {

/// Over nine hours a frame: the player runs, but the clip stands.
constexpr int kHeld = 999'999;

/// The end button, the help button and the column of meters.
bool is_reserved(Point p) {
    return (p.x <= 240 && p.y <= 130) || (p.x >= 1370 && p.y <= 120) || p.x >= 1588;
}

}  // namespace

void ClickToContinue::speed_control(Node& bubble, Clip& clip, Action released) {
    clip.after_script([this, bubble = Weak{bubble}, clip = Weak{clip}, released = std::move(released)] {
        clip_ = {};
        if (!bubble || !clip || !clip->playing()) return;
        clip->aplay(kHeld);
        bubble_ = bubble;
        clip_ = clip;
        released_ = released;
        presses_before_ = clip->stage().presses();
    });
}

void ClickToContinue::speed_control_click(Point position) {
    if (!waiting() || help_mode_f() || is_reserved(position)) return;
    // The press that brought the bubble up does not also dismiss it, nor does any press before it shows: a line that
    // was never on the screen is not skipped.
    if (clip_->stage().presses() == presses_before_ || !bubble_->visible) return;
    cues_.sound("p2");
    std::exchange(clip_, {})->aplay(1);
    if (const Action released = std::exchange(released_, {})) released();
}

bool ClickToContinue::waiting() const {
    return bubble_ && clip_ && clip_->playing();
}

}  // namespace tefo
