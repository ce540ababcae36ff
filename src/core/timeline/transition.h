#pragma once

#include "stage/clip.h"
#include "stage/picture.h"

namespace tefo {

class Root;
class TitleCard;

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
    bool game_over() const { return static_cast<bool>(over_panel_); }

private:
    struct Script : FrameScript<Script> {
        using FrameScript::FrameScript;
    };

    Script at(int frame, std::string_view label = {}) { return {*this, frame, label}; }
    void script_title_cards();
    void script_fades();
    void script_photographs();
    void script_game_over();

    /// Cuts off whatever is sounding and plays `cue` alone.
    void announce(std::string_view cue);
    /// `crop` is 0 for the season's first crop and 1 for its second.
    void show_photograph(std::size_t crop);

    Root& off_;
    TitleCard& wipe_;
    Box& fade2_;
    TitleCard& wipe2_;
    Picture& dam_;
    Weak<Node> over_panel_;
    Weak<Node> com_;
    Weak<Clip> sales_;
};

}  // namespace tefo
