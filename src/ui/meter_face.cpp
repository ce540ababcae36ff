/*
 * Turns a table of moods into frames. Frame 1 is the rest, and each mood then takes two frames in
 * table order: the labelled one puts on the passing expression and starts the head's move, and the
 * next stops on the expression that stays.
 */
#include "ui/meter_face.h"

#include <array>

namespace tefo {
namespace {

struct Mood {
    std::string_view label;
    /// Groups of `art/ui/meter-face.svg`: one that is seen in passing, and the one that stays.
    std::string_view passing;
    std::string_view resting;
    /// The head goes there and back this many times.
    Look move;
    int times;
};

constexpr std::array kMoods{
    Mood{"me", "blink", "calm", {}, 0},
    Mood{"look", "blink", "look", {.rotation = -8}, 1},
    Mood{"nom0", "blink", "plain", {}, 0},
    Mood{"nom1", "blink", "plain", {.x = 6}, 2},
    Mood{"kurukuru", "look", "ponder", {.rotation = 16}, 3},
    Mood{"smile0", "blink", "glad", {.y = -10}, 1},
    Mood{"smile1", "glad", "joy", {.y = -14}, 3},
    Mood{"smile2", "joy", "glad", {.y = -10}, 2},
    Mood{"shock0", "shock", "shock", {.scale = 1.12}, 1},
    Mood{"sad0", "blink", "sad", {.y = 8}, 1},
    Mood{"sad1", "blink", "sad", {.rotation = -8}, 2},
};

// Names every property that a mood moves, so setting it clears whatever an interrupted mood left
// behind.
constexpr Look kUpright{.x = 0, .y = 0, .scale = 1, .rotation = 0};

}  // namespace

MeterFace::MeterFace(const Place& place) : Widget{place}, head_{this->place<Picture>("")} {
    const auto wear = [this](std::string_view expression) {
        return [this, expression] { head_.show("ui/meter-face#" + std::string{expression}); };
    };
    at(1, "taiki").astop().run(wear("calm")).set(head_, kUpright);
    int frame = 2;
    for (const Mood& mood : kMoods) {
        // The captured reference outlives the constructor because `kMoods` has static storage.
        at(frame++, mood.label).aplay(4).run(wear(mood.passing)).set(head_, kUpright).run([this, &mood] {
            // Each there-and-back is two passes, and the first pass is not a repeat: 3 times gives
            // 5 repeats, six passes, and the head ends where it began. At 0 the count would be -1,
            // so no tween starts.
            if (mood.times > 0) head_.tween(mood.move, 170_ms, {.repeat = 2 * mood.times - 1, .yoyo = true});
        });
        at(frame++).astop().run(wear(mood.resting));
    }
}

}  // namespace tefo
