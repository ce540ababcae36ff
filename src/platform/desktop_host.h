#pragma once

#include <memory>

#include "platform/host.h"

namespace tefo {

/// The real machine: its sound device and its browser. Without a sound device the game plays silently.
class DesktopHost final : public Host {
public:
    DesktopHost();
    ~DesktopHost() override;

    void play_effect(const std::string& file) override;
    void play_music(const std::string& file) override;
    void stop_music() override;
    void stop_all_sounds() override;
    void set_volume(double volume) override;
    void open_address(const std::string& address) override;
    void quit() override { has_quit_ = true; }
    void tell_before_ending(const std::string& message) override;

    bool has_quit() const { return has_quit_; }

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
    bool has_quit_ = false;
};

}  // namespace tefo
