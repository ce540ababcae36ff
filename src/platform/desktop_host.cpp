#include "platform/desktop_host.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <map>
#include <set>

#include "platform/detail/brush.h"
#include "platform/log.h"

namespace tefo {
namespace {

constexpr int kEveryChannel = -1;
constexpr int kChannels = 24;
constexpr std::size_t kMostEffectsKept = 24;

}  // namespace

struct DesktopHost::Mixer {
    using Effect = Owned<Mix_Chunk, Mix_FreeChunk>;

    void report(const std::string& file) {
        if (unreadable.insert(file).second) log::error(fmt::format("cannot play {}: {}", file, Mix_GetError()));
    }

    /// Decoded effects are large, so those that are silent are let go once there are many.
    void drop_silent_effects() {
        std::set<const Mix_Chunk*> sounding;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) != 0) sounding.insert(Mix_GetChunk(channel));
        }
        std::erase_if(effects, [&](const auto& effect) { return !sounding.contains(effect.second.get()); });
    }

    Mix_Chunk* effect(const std::string& file) {
        if (const auto known = effects.find(file); known != effects.end()) return known->second.get();
        if (effects.size() >= kMostEffectsKept) drop_silent_effects();
        Effect loaded{Mix_LoadWAV(file.c_str())};
        if (!loaded) report(file);
        return effects.emplace(file, std::move(loaded)).first->second.get();
    }

    std::map<std::string, Effect> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::set<std::string> unreadable;
};

DesktopHost::DesktopHost() {
    constexpr int kRate = 44100;
    constexpr int kSamplesPerBuffer = 768;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kSamplesPerBuffer) != 0) {
        log::warning(fmt::format("no sound device; playing silently ({})", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(kChannels);
    mixer_ = std::make_unique<Mixer>();
}

DesktopHost::~DesktopHost() {
    if (mixer_) {
        mixer_.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopHost::play_effect(const std::string& file) {
    Mix_Chunk* effect = mixer_ ? mixer_->effect(file) : nullptr;
    if (effect == nullptr) return;
    const int free_channel = Mix_GroupAvailable(kEveryChannel);
    Mix_PlayChannel(free_channel >= 0 ? free_channel : Mix_GroupOldest(kEveryChannel), effect, 0);
}

void DesktopHost::play_music(const std::string& file, bool loop) {
    if (!mixer_) return;
    mixer_->music.reset(Mix_LoadMUS(file.c_str()));
    if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), loop ? -1 : 1) != 0) mixer_->report(file);
}

void DesktopHost::stop_music() {
    if (mixer_) mixer_->music.reset();
}

void DesktopHost::stop_all_sounds() {
    stop_music();
    if (mixer_) Mix_HaltChannel(kEveryChannel);
}

void DesktopHost::set_volume(double volume) {
    if (!mixer_) return;
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    Mix_Volume(kEveryChannel, level);
    Mix_VolumeMusic(level);
}

void DesktopHost::open_address(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::error(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}

void DesktopHost::tell_before_ending(const std::string& message) {
    // Over the game's own window, which would otherwise hide it when it fills the screen.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tefo", message.c_str(), SDL_GL_GetCurrentWindow()) != 0) {
        log::warning(fmt::format("cannot show a message box: {}", SDL_GetError()));
    }
}

}  // namespace tefo
