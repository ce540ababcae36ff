#pragma once

#include "core/timeline/root.h"
#include "stage/palette.h"
#include "ui/layers.h"
#include "ui/script.h"

namespace tefo {

/// A clip of this game: it reaches the game's state and the cues, writes its frames with `at`, and lets figures speak.
class Widget : public Clip {
public:
    explicit Widget(const Place& place) : Clip{place}, off_{root_of(*this)} {}

    Root& off() const { return off_; }
    GameCore& core() const { return off_.core; }
    GameState& game() const { return off_.core.state; }
    const GameData& data() const { return off_.core.data; }
    Random& random() const { return off_.random; }

    void sound(std::string_view cue) const { off_.cues.sound(cue); }
    void music(std::string_view cue) const { off_.cues.me(cue); }

    /// A handler that plays `cue` and moves this clip to `label`.
    Action cue_to(std::string_view cue, std::string_view label);
    /// Offers a button that does the same, and then stays pressed.
    void offer(StateButton& button, std::string_view cue, std::string_view label);

    /// Begins or continues the script of a frame.
    Script at(int frame, std::string_view label = {}) { return {*this, frame, label}; }

    /// A bubble that holds this clip until the player clicks, and goes with that click. In a clip whose frame player
    /// is stopped it stays like a remark.
    void say(Figure& speaker, const Words& words, std::string_view name = "fuki");
    /// A bubble that holds nothing, and stays until `hush` or the next bubble.
    void remark(Figure& speaker, const Words& words, std::string_view name = "fuki");
    void hush();
    /// Holds this clip for a click on behalf of something that is not a spoken line, such as a caption.
    void wait_for_click(Node& shown, Action released = {});

private:
    Root& off_;
    Weak<Node> bubble_;
};

}  // namespace tefo
