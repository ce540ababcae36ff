#pragma once

#include <map>

#include "playtest/driver.h"

namespace tefo {

/// Elements of a save record, by name, as the file holds them.
using SaveValues = std::map<std::string, std::string>;

/// A patient player at the driver: waits for things, reads each bubble and clicks it away, and presses what it is
/// told to by its path. Throws `std::runtime_error`, saying what was on offer, when what it waits for never comes.
class Player : public Driver {
public:
    using Driver::Driver;
    using Driver::tap;

    /// Called at each look that the player takes: before every tap, and at every bubble.
    std::function<void()> on_look;

    GameState& game() const { return off().core.state; }
    Clip& clip() const { return off().main.scene(); }

    /// Lets time pass and clicks bubbles away until `done`.
    void play_until(const std::function<bool()>& done, std::string_view what = "a condition");
    void play_to(SceneLabel label);
    /// Until the scene is another, or the game is over.
    void play_out_scene();
    /// Plays until the target is there. A path also stands for what is under it: "main.next_btn" for its inner button.
    Target await(std::string_view path);
    void tap(std::string_view path);
    /// Lets time pass and takes a look, without clicking anything.
    void watch(Duration time);

    std::optional<Target> find(std::string_view path) const;
    bool offers(std::string_view path) const { return find(path).has_value(); }
    /// All the visible texts at or under the path, a line each.
    std::string text(std::string_view path = {}) const;

private:
    void look() const;
};

/// Writes the language file: "en", "fr", "jp" or "sp".
void write_language(const Driver::Options& options, std::string_view language);
/// Writes a save file with one game, in slot 1: Ada of the Youths in her first season on route 1, growing tomatoes and
/// onions, with the elements of `changes` in place of those.
void write_save(const Driver::Options& options, SceneLabel label, const SaveValues& changes = {});

}  // namespace tefo
