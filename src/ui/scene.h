#pragma once

#include "ui/buttons.h"
#include "ui/figure.h"
#include "ui/panel.h"
#include "ui/widget.h"

namespace tefo {

class MotivationMeter;

/// One screen of the game. See docs/scenes.md.
class Scene : public Widget {
public:
    /// The player's own homestead, with the dog, in place of a backdrop's name.
    static constexpr std::string_view kHomestead = "homestead";

    /// `backdrop` is a file of `art/backgrounds/`, `kHomestead`, or empty for a scene that brings its own.
    Scene(const Place& place, std::string_view backdrop);

    /// Starts the motivation meter, which then moves this scene to `hand_back`, labelled as the present frame is with
    /// "_j".
    void run_meter(int hand_back);

    /// Starts the transition `entry` with the title card `card` (empty for the entries that have none), and moves on
    /// to `next` after `frames` thirds of a second. From now on the scene's own controls take no clicks.
    void leave_for(SceneLabel next, std::string_view card, std::string_view entry = "on", int frames = 3);
    /// Moves on at once, without a transition.
    void cut_to(SceneLabel next);
    /// Lays the game-over banner over the scene, and `comment` ("c1" or "c2") under it after `delay`.
    /// From now on the scene's own controls take no clicks.
    void end_game(std::string_view comment, Duration delay);

protected:
    /// Places the motivation meter `motiva` in its corner.
    MotivationMeter& place_meter();

private:
    MotivationMeter* motiva_ = nullptr;
};

}  // namespace tefo
