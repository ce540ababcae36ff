#pragma once

#include <string>

namespace tefo {

/// What the game asks of the machine that it runs on, besides pictures and files. The desktop has one
/// answer and the playtest driver another.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// Effects overlap.
    virtual void play_effect(const std::string& file) = 0;
    /// Takes the place of the music that is playing, which fades out. It loops unless the file plays once.
    virtual void play_music(const std::string& file) = 0;
    /// Stopped music fades out, and stopped effects die away.
    virtual void stop_music() = 0;
    virtual void stop_all_sounds() = 0;
    /// From 0 to 1, reached over a few hundredths of a second.
    virtual void set_volume(double volume) = 0;

    /// Opens it in the user's browser, without a shell.
    virtual void open_address(const std::string& address) = 0;
    virtual void quit() = 0;
    /// Shows a fault that ends the game where the player sees it, and waits until it has been read.
    virtual void tell_before_ending(const std::string& message) = 0;
};

}  // namespace tefo
