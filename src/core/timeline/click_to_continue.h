#pragma once

#include "core/timeline/cues.h"
#include "stage/clip.h"

namespace tefo {

/// Lets a speech bubble hold the clip that shows it until the player clicks anywhere but on the standing controls.
class ClickToContinue {
public:
    /// How long a new bubble stays hidden. Until it shows, clicks do not move the talk on.
    static constexpr Duration fuki_wait = 100_ms;

    explicit ClickToContinue(Cues& cues) : cues_{cues} {}

    /// A help board is open, and clicks are not for the scene.
    bool help_mode_f() const { return help_board && help_board->visible; }
    /// The help board that was opened last.
    Weak<Node> help_board;

    /// Holds `clip` once its running script has finished, in place of any clip held before. A clip whose frame
    /// player is stopped is not held. The wait ends with the clip or the bubble; `released` runs on the click.
    void speed_control(Node& bubble, Clip& clip, Action released = {});
    void speed_control_click(Point position);

    bool waiting() const;
    bool waits_on(const Node& bubble) const { return waiting() && bubble_.get() == &bubble; }

private:
    Cues& cues_;
    Weak<Node> bubble_;
    Weak<Clip> clip_;
    Action released_;
    std::uint64_t presses_before_ = 0;
};

}  // namespace tefo
