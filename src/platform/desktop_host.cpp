#include "platform/desktop_host.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "platform/detail/brush.h"
#include "platform/detail/piece_stream.h"
#include "platform/log.h"

namespace tefo {
namespace {

constexpr int kRate = 44100;
constexpr int kEveryChannel = -1;
constexpr int kChannels = 24;
constexpr std::size_t kMostEffectsKept = 24;

// Nothing stops dead, which would click: a piece fades out, an effect dies away fast, and the whole mix is turned
// down or up again over a few hundredths of a second.
constexpr int kPieceFadeFrames = kRate * 2 / 5;
constexpr int kEffectFadeFrames = kRate / 10;
constexpr int kVolumeRampFrames = kRate / 25;

Sint16 to_sample(float value) {
    return static_cast<Sint16>(std::clamp(value * 32767.0F, -32768.0F, 32767.0F));
}

Sint16 scaled(Sint16 sample, float gain) {
    return to_sample(gain * static_cast<float>(sample) / 32767.0F);
}

}  // namespace

struct DesktopHost::Mixer {
    using Effect = Owned<Mix_Chunk, Mix_FreeChunk>;

    struct Voice {
        std::unique_ptr<PieceStream> piece;
        bool sounding = true;
    };

    void report(const std::string& file, const std::string& reason = Mix_GetError()) {
        if (unreadable.insert(file).second) log::error(fmt::format("cannot play {}: {}", file, reason));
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

    /// The pieces that are playing or fading fade out; `next`, if any, then plays alone at full level.
    void take_over(std::unique_ptr<PieceStream> next) {
        std::vector<Voice> silent;
        {
            const std::scoped_lock hold{music_lock};
            for (Voice& voice : voices) voice.piece->fade_out(kPieceFadeFrames);
            const auto over = std::ranges::partition(voices, &Voice::sounding);
            std::move(over.begin(), over.end(), std::back_inserter(silent));
            voices.erase(over.begin(), over.end());
            if (next) voices.push_back({std::move(next)});
        }
        // The pieces that are over close their files here, with the sound device let go.
    }

    /// The sound device's thread: the music goes in first, and the effects are mixed over it.
    static void play_music(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        const std::span samples{reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2};
        const std::scoped_lock hold{mixer.music_lock};
        mixer.mix.assign(samples.size(), 0.0F);
        for (Voice& voice : mixer.voices) {
            if (voice.sounding) voice.sounding = voice.piece->add_to(mixer.mix);
        }
        std::ranges::transform(mixer.mix, samples.begin(), to_sample);
    }

    /// The sound device's thread, last: the whole mix at the volume asked for, reached step by step.
    static void turn_volume(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        const std::span samples{reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2};
        const float wanted = mixer.volume_wanted.load();
        float& level = mixer.volume;
        if (level == 1 && wanted == 1) return;
        constexpr float kStep = 1.0F / kVolumeRampFrames;
        for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
            level = level < wanted ? std::min(wanted, level + kStep) : std::max(wanted, level - kStep);
            samples[at] = scaled(samples[at], level);
            samples[at + 1] = scaled(samples[at + 1], level);
        }
    }

    /// The sound device's thread, on a channel that is stopping: its effect dies away instead of being cut.
    static void fade_channel(int channel, void* stream, int bytes, void* self) {
        float& gain = static_cast<Mixer*>(self)->channel_gain.at(static_cast<std::size_t>(channel));
        constexpr float kStep = 1.0F / kEffectFadeFrames;
        const std::span samples{static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2};
        for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
            samples[at] = scaled(samples[at], gain);
            samples[at + 1] = scaled(samples[at + 1], gain);
            gain = std::max(0.0F, gain - kStep);
        }
    }

    void stop_effects() {
        constexpr int kFadeMilliseconds = kEffectFadeFrames * 1000 / kRate;
        constexpr int kMargin = 50;
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto index = static_cast<std::size_t>(channel);
            if (Mix_Playing(channel) == 0 || stopping.at(index)) continue;
            stopping.at(index) = true;
            channel_gain.at(index) = 1;
            if (Mix_RegisterEffect(channel, fade_channel, nullptr, this) == 0) {
                Mix_HaltChannel(channel);
                continue;
            }
            Mix_ExpireChannel(channel, kFadeMilliseconds + kMargin);
        }
    }

    std::map<std::string, Effect> effects;
    std::set<std::string> unreadable;
    std::array<bool, kChannels> stopping{};
    std::array<float, kChannels> channel_gain{};

    std::mutex music_lock;
    std::vector<Voice> voices;
    std::vector<float> mix;

    std::atomic<float> volume_wanted = 1;
    float volume = 1;
};

DesktopHost::DesktopHost() {
    constexpr int kSamplesPerBuffer = 768;
    // The device is asked for the form that the files have; SDL converts for a device that differs.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kSamplesPerBuffer, nullptr, 0) != 0) {
        log::warning(fmt::format("no sound device; playing silently ({})", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(kChannels);
    mixer_ = std::make_unique<Mixer>();
    Mix_HookMusic(Mixer::play_music, mixer_.get());
    Mix_SetPostMix(Mixer::turn_volume, mixer_.get());
}

DesktopHost::~DesktopHost() {
    if (mixer_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(kEveryChannel);
        mixer_.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopHost::play_effect(const std::string& file) {
    Mix_Chunk* effect = mixer_ ? mixer_->effect(file) : nullptr;
    if (effect == nullptr) return;
    const int free_channel = Mix_GroupAvailable(kEveryChannel);
    const int channel = Mix_PlayChannel(free_channel >= 0 ? free_channel : Mix_GroupOldest(kEveryChannel), effect, 0);
    if (channel >= 0) mixer_->stopping.at(static_cast<std::size_t>(channel)) = false;
}

void DesktopHost::play_music(const std::string& file) {
    if (!mixer_) return;
    std::unique_ptr<PieceStream> piece = PieceStream::open(file);
    if (!piece) mixer_->report(file, "no Ogg Vorbis file there");
    mixer_->take_over(std::move(piece));
}

void DesktopHost::stop_music() {
    if (mixer_) mixer_->take_over(nullptr);
}

void DesktopHost::stop_all_sounds() {
    if (!mixer_) return;
    mixer_->take_over(nullptr);
    mixer_->stop_effects();
}

void DesktopHost::set_volume(double volume) {
    if (mixer_) mixer_->volume_wanted = static_cast<float>(std::clamp(volume, 0.0, 1.0));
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
