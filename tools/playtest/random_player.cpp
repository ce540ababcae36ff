/*
 * Plays one whole game by seeded random input and reports how it went. `play_at_random` lets a
 * `Stranger` make one move at a time, and compares the scene before and after it to tell progress
 * from a game that is stuck or runs in circles. Moments, places and keys come from the one
 * `Random` that the seed starts, so the order of the draws is part of what a seed stands for: one
 * draw more or less changes the moves after it.
 */
#include "playtest/random_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/log.h"

namespace tefo {
namespace {

/// In one scene. Even a stranger gets through the longest in far fewer.
constexpr int kMostActionsInAScene = 20'000;
// Moves made in the credit scene before the game counts as finished, so that the ending is played
// and not just reached.
constexpr int kActionsInTheEnding = 150;

class Stranger {
public:
    Stranger(Player& player, std::uint64_t seed) : player_{player}, random_{seed} {}

    void act() {
        // About one wait in four is under 40 ms, so that taps also land while things are still
        // moving; the rest are under 1.5 s.
        player_.wait(milliseconds(one_in(4) ? random_.below(40) : random_.below(1500)));
        if (one_in(400)) return leave_and_continue();
        if (one_in(150)) return peek_at_debug_panel();
        if (player_.scene() == SceneLabel::p0_3 && one_in(3)) type();
        // While `waiting()` holds, one tap in two goes to a random point instead of a target,
        // otherwise one in five.
        const Point at = one_in(player_.waiting() ? 2 : 5) ? anywhere() : any_target();
        tap(at);
        if (one_in(8)) tap(at);
        if (one_in(30)) drag(at);
    }

private:
    bool one_in(int count) { return random_.below(count) == 0; }
    Point anywhere() { return {random_.uniform() * kStage.w, random_.uniform() * kStage.h}; }

    Point any_target() {
        const std::vector<Target> targets =
            player_.targets([](std::string_view path) { return path.starts_with("main"); });
        // With no target there is no index to draw, so a random point stands in.
        return targets.empty() ? anywhere() : targets.at(random_.below(static_cast<int>(targets.size()))).at;
    }

    /// Leaving and quitting are done on purpose only, or no game would ever end.
    bool leaves(Point at) const {
        // Asked afresh at each tap, since the first of two taps may have put something else at the
        // same point. A point with no target does not leave.
        const Node* target = player_.stage().target_at(at);
        return target != nullptr && !target->path().starts_with("main");
    }

    void tap(Point at) {
        if (!leaves(at)) player_.tap(at);
    }

    void drag(Point from) {
        if (leaves(from)) return;
        const Point to = anywhere();
        player_.send({InputEvent::Kind::press, from});
        player_.send({InputEvent::Kind::move, to});
        player_.wait(milliseconds(random_.below(800)));
        player_.send({InputEvent::Kind::release, to});
    }

    void type() {
        constexpr std::array kKeys{"Ada", " ", "<b>&", "山田", "é"};
        player_.type(kKeys.at(random_.below(kKeys.size())));
        if (one_in(3)) player_.send({InputEvent::Kind::backspace});
    }

    void peek_at_debug_panel() {
        player_.send({InputEvent::Kind::control_key});
        player_.wait(milliseconds(random_.below(600)));
        player_.send({InputEvent::Kind::control_key});
    }

    void leave_and_continue() {
        const std::optional<Target> end_btn = player_.find("end_btn");
        if (!end_btn) return;
        // Scene and slot are read before the tap, because leaving changes the scene. Up to p0_3 no
        // save is expected, so nothing is continued.
        const bool saves = player_.scene() > SceneLabel::p0_3;
        const int slot = player_.off().core.game_ptr + 1;
        player_.tap(end_btn->at);
        player_.wait(milliseconds(random_.below(3000)));
        if (saves && !player_.off().continue_game(slot)) log::error("a game just saved cannot be continued");
    }

    Player& player_;
    Random random_;
};

}  // namespace

std::optional<std::string> LoopWatch::arrive(SceneLabel from, SceneLabel at) {
    // Leaving to continue comes back to the same scene, and is no loop.
    const bool through_title = from == SceneLabel::p0_0 || at == SceneLabel::p0_0;
    // The count comes last in the condition, so staying in a scene or passing the title adds
    // nothing to it. Arrivals 1 to 60 pass, and number 61 is reported.
    if (at == from || through_title || ++arrivals_[at] <= kMostArrivals) return std::nullopt;
    return fmt::format("a loop through {}, from {}", to_text(at), to_text(from));
}

RandomGame play_at_random(Player& player, std::uint64_t seed) {
    Stranger stranger{player, seed};
    RandomGame game;
    int in_this_scene = 0;
    LoopWatch loops;
    for (SceneLabel last = player.scene(); !game.finished; last = player.scene(), ++game.actions) {
        stranger.act();
        const SceneLabel now = player.scene();
        game.scenes.insert(now);
        in_this_scene = now == last ? in_this_scene + 1 : 0;
        // Looked at before `finished` is set, which therefore stays false when a loop ends the
        // game.
        if (std::optional<std::string> loop = loops.arrive(last, now)) {
            game.stuck_at = std::move(*loop);
            break;
        }
        game.finished =
            player.game_over() || (player.scene() == SceneLabel::credit && in_this_scene > kActionsInTheEnding);
        if (in_this_scene > kMostActionsInAScene) {
            game.stuck_at = fmt::format("{}, frame {}", to_text(player.scene()), player.clip().frame());
            break;
        }
    }
    return game;
}

}  // namespace tefo
