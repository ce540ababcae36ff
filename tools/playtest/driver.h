#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"

namespace tefo {

/// Something with a live pointer handler that a tap can reach.
struct Target {
    std::string path;
    /// A tap here reaches it.
    Point at;
    Size size;
};

struct ShownText {
    std::string path;
    std::string text;
    double size = 0;
    /// It fits its box, its font and the stage, and nothing covers it.
    bool fits = true;
    /// Something drawn above it covers its letters.
    bool covered = false;
    /// The words of each line, as laid out.
    std::vector<std::string> lines = {};
};

/// The whole game without a window or a sound device, on a clock that moves only when told.
class Driver {
public:
    struct Options {
        /// The player's files are kept under `documents` and `storage` here.
        std::filesystem::path home;
        std::uint64_t seed = 1;
        /// The folder whose `xml/` and `pict/` are read in place of the game's own.
        std::filesystem::path data = {};
        bool phone = false;
    };

    explicit Driver(const Options& options);

    /// When set, `wait` stops at every display frame to call it.
    std::function<void()> on_frame;

    void wait(Duration time);
    void tap(Point at);
    void send(const InputEvent& event);
    void type(std::string text) { send({InputEvent::Kind::typed, {}, std::move(text)}); }
    bool shot(const std::filesystem::path& file) const;

    Root& off() const { return game_.off; }
    Stage& stage() { return game_.stage; }
    SceneLabel scene() const { return off().main.label(); }
    /// A bubble holds the scene for a click.
    bool waiting() const { return off().click_to_continue.waiting(); }
    bool game_over() const;
    bool has_quit() const { return host_.has_quit; }
    /// All of them, or those whose path is `wanted`.
    std::vector<Target> targets(const std::function<bool(std::string_view)>& wanted = {}) const;
    std::vector<ShownText> texts() const;

    /// The real time, in milliseconds, that the game has spent on moving its clock and handling input since the last
    /// call. The driver's own looking about is left out.
    double take_work_ms() { return std::exchange(work_ms_, 0); }

    /// Those since the last call.
    std::vector<std::string> take_cues() { return std::exchange(cues_, {}); }
    /// The file of the music last started and not stopped since, or nothing.
    const std::string& music() const { return host_.music; }
    std::vector<std::string> take_opened() { return std::exchange(host_.opened, {}); }
    /// What a game told before it ended, since the last call; it outlives the driver, which its start may not make.
    static std::vector<std::string> take_told_before_ending();

private:
    /// Plays nothing, but logs a sound file that is not there as the real one would.
    struct SilentHost final : Host {
        void play_effect(const std::string& file) override;
        void play_music(const std::string& file) override {
            play_effect(file);
            music = file;
        }
        void stop_music() override { music.clear(); }
        void stop_all_sounds() override { music.clear(); }
        void set_volume(double /*volume*/) override {}
        void open_address(const std::string& address) override { opened.push_back(address); }
        void quit() override { has_quit = true; }
        void tell_before_ending(const std::string& message) override;

        std::vector<std::string> opened;
        std::string music;
        bool has_quit = false;
    };

    template <class Work>
    void timed(const Work& work);

    SilentHost host_;
    std::vector<std::string> cues_;
    double work_ms_ = 0;
    Application game_;
};

}  // namespace tefo
