/*
 * Turns cue names into sound files for the host to play. A cue is logged and reported to `on_cue`
 * before it is decided whether anything is heard, so listeners learn of silent cues too.
 */
#include "core/timeline/cues.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/piece.h"

namespace tefo {
namespace {

constexpr std::string_view kIdle = "taiki";
constexpr std::array<std::string_view, 6> kSilentEffects{kIdle, "p30", "p69", "p73", "p77", "p80"};
constexpr std::array<std::string_view, 3> kSilentMusic{kIdle, "p2", "p14"};

}  // namespace

void Cues::sound(std::string_view cue) {
    log::trace(fmt::format("cue sound:{}", cue));
    if (on_cue) on_cue(fmt::format("sound:{}", cue));
    if (std::ranges::count(kSilentEffects, cue) == 0) host_.play_effect(fmt::format("{}/effects/{}.ogg", folder_, cue));
}

void Cues::me(std::string_view cue) {
    log::trace(fmt::format("cue me:{}", cue));
    if (on_cue) on_cue(fmt::format("me:{}", cue));
    if (std::ranges::count(kSilentMusic, cue) > 0) {
        music_ = cue;
        return host_.stop_music();
    }
    const std::string file = fmt::format("{}/music/{}.ogg", folder_, cue);
    // `music_` names the last music cue, so asking again for a looping piece does not restart it.
    if (cue == music_ && !plays_once(file)) return;
    music_ = cue;
    host_.play_music(file);
}

void Cues::stop_all() {
    log::trace("cue stop-all");
    // Forgotten, so that the same piece can start again after the stop.
    music_.clear();
    host_.stop_all_sounds();
}

}  // namespace tefo
