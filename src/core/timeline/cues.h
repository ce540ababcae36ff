#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace tefo {

/// The two cue players: `sound` for effects ("p1" to "p82") and `me` for music ("p1" to "p15", "taiki" for silence).
class Cues {
public:
    Cues(Host& host, std::string sound_folder) : host_{host}, folder_{std::move(sound_folder)} {}

    /// Told of each cue, as "sound:p40" or "me:p8".
    std::function<void(std::string)> on_cue;

    void sound(std::string_view cue);
    /// The piece that is already playing plays on, unless it plays once: then it starts again.
    void me(std::string_view cue);
    void stop_all();

private:
    Host& host_;
    std::string folder_;
    std::string music_;
};

}  // namespace tefo
