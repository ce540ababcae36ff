#pragma once

#include "stage/clip.h"

namespace tefo {

class Root;

/// The transition `wipe`. It covers the screen while one scene hands over to the next, and never learns where the
/// game goes. Its entries are the labels "on", "on5", "on3", "on40", "on6" and "game_over".
class Transition final : public Clip {
public:
    Transition(const Place& place, Root& off);

    /// The title card that "on" and "on5" show, "w00_05_00" to "w01_18_00".
    void choose_card(std::string_view card);
    /// Starts "on41", which shows the second crop and sends `sales` to "in2next" if it is still there by then.
    void show_second_crop(Clip& sales);
    /// Under the banner: "c1" when the money ran out, "c2" after a drought or a flood.
    void show_comment(std::string_view comment);
    /// The banner is up.
    bool game_over() const;

private:
    Root& off_;
};

}  // namespace tefo
