/*
 * Plays by waiting in short steps until something holds, clicking on through the talk meanwhile.
 * The other waits, and a tap by path, are built on play_until. on_look is called before a tap by
 * path and after each watch, so a caller can inspect the screen there. The writers at the end need
 * only the options, so they can prepare files before a driver exists.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tefo {
namespace {

constexpr Duration kGlance = 100_ms;
constexpr Duration kReading = 500_ms;
constexpr Duration kPatience = 600'000_ms;

// The dot keeps names whole: "menu.start" is under "menu", but "menus" is not.
bool is_under(std::string_view path, std::string_view top) {
    return top.empty() || (path.starts_with(top) && (path.size() == top.size() || path[top.size()] == '.'));
}

void write_document(const Driver::Options& options, std::string_view name, std::string_view text) {
    const std::filesystem::path folder = options.home / (options.phone ? "storage" : "documents") / "tefo";
    create_directories(folder);
    std::ofstream{folder / name} << text;
}

/// A spot where a click goes on with the talk and, if there is one, presses nothing else.
Point empty_spot(const Stage& stage) {
    constexpr std::array<Point, 5> kSpots{{{960, 600}, {600, 170}, {30, 1060}, {30, 300}, {1560, 300}}};
    const auto* const free = std::ranges::find_if(kSpots, [&](Point spot) { return stage.target_at(spot) == nullptr; });
    return free == kSpots.end() ? kSpots[0] : *free;
}

}  // namespace

void Player::play_until(const std::function<bool()>& done, std::string_view what) {
    const Duration give_up = off().now() + kPatience;
    while (!done()) {
        // The limit is ten minutes on the game's clock, not real time, counted from the start of
        // this call.
        if (off().now() > give_up) {
            std::string offered;
            for (const Target& target : targets()) offered += ' ' + target.path;
            throw std::runtime_error{fmt::format("waited in vain for {} at {}, frame {}; on offer:{}", what,
                                                 to_text(scene()), clip().frame(), offered)};
        }
        if (waiting()) {
            watch(kReading);
            // What is awaited may turn up during the reading, and a tap now would move the game on
            // past it.
            if (done()) return;
            tap(empty_spot(stage()));
        }
        wait(kGlance);
    }
}

void Player::play_to(SceneLabel label) {
    play_until([&] { return scene() == label; }, to_text(label));
}

void Player::play_out_scene() {
    // left is captured once, when the lambda is made, so it stays the scene at the start. A game
    // over also ends the wait, so the caller must check which it was.
    play_until([this, left = scene()] { return scene() != left || game_over(); }, "the next scene");
}

Target Player::await(std::string_view path) {
    std::optional<Target> target;
    play_until([&] { return (target = find(path)).has_value(); }, path);
    return target.value_or(Target{});
}

void Player::tap(std::string_view path) {
    const Point at = await(path).at;
    // The point is already chosen, so on_look must not move the game.
    look();
    tap(at);
}

void Player::watch(Duration time) {
    wait(time);
    look();
}

std::optional<Target> Player::find(std::string_view path) const {
    std::vector<Target> found = targets([&](std::string_view other) { return is_under(other, path); });
    if (found.empty()) return {};
    return std::move(found.front());
}

std::string Player::text(std::string_view path) const {
    std::string lines;
    for (const ShownText& shown : texts()) {
        if (is_under(shown.path, path)) lines += (lines.empty() ? "" : "\n") + shown.text;
    }
    return lines;
}

void Player::look() const {
    if (on_look) on_look();
}

void write_language(const Driver::Options& options, std::string_view language) {
    write_document(options, "language_mode.txt", language);
}

void write_save(const Driver::Options& options, SceneLabel label, const SaveValues& changes) {
    SaveValues record = changes;
    // insert leaves a key that is already there alone, as maps do, so money given as 500 in
    // changes wins over the 116 here.
    record.insert({{"no", "1"},
                   {"datim", "2030/03/07 09:05:02"},
                   {"farmers_name", "Ada"},
                   {"farmers_type", "1"},
                   {"route_type", "1"},
                   {"label", std::string{to_text(label)}},
                   {"shuukai", "1"},
                   {"money", "116"},
                   {"start_money", "116"},
                   {"use_vegetable", "5,8,5,8"}});
    std::string elements;
    for (const auto& [name, value] : record) elements += fmt::format("<{0}>{1}</{0}>", name, value);
    write_document(options, "tefo_game.txt", fmt::format("<xml><dt>{}</dt></xml>", elements));
}

}  // namespace tefo
