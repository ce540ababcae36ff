#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/easing.h"

namespace tefo {

using Action = std::function<void()>;

/// Names a delayed or repeating call, so that it can be cancelled.
enum class TimerId : std::uint64_t { none = 0 };

struct TweenOptions {
    static constexpr int kForever = -1;

    Ease ease = Easing::quadOut;
    Duration delay = {};
    /// How many more times it runs after the first, or `kForever`.
    int repeat = 0;
    /// Every second run goes backwards.
    bool yoyo = false;
    Action on_start = {};
    /// Whenever the values have moved. It must only show them: how often it is called depends on the display.
    Action on_update = {};
    Action on_repeat = {};
    Action on_complete = {};
};

/// One number that a tween moves, and where to.
struct Track {
    double* value = nullptr;
    double to = 0;
    double from = 0;
};

/// The game's only time. Delayed calls, frame players and the ends of tweens wait in one queue, ordered by
/// due time and then by the order in which they were started. It moves only when told to.
class Clock {
public:
    Duration now() const { return now_; }

    /// Runs `action` after `delay`, and from then on every `period` unless that is zero.
    TimerId schedule(const void* owner, Duration delay, Duration period, Action action);
    void cancel(TimerId timer);

    /// When it starts, after its delay, the tween takes its numbers over from any that is running.
    void tween(const void* owner, std::vector<Track> tracks, Duration duration, TweenOptions options);
    /// Takes a number away from the tween that is moving it.
    void release(const double* value);
    /// Ends the owner's tweens where they stand, and those that have not begun.
    void stop_tweens(const void* owner);
    /// Ends everything that the owner has started.
    void forget(const void* owner);

    /// Runs the next entry if it is due by `limit` and returns true; otherwise moves on to `limit`.
    bool step(Duration limit);
    std::optional<Duration> next_due() const;
    bool is_tweening() const;
    bool is_tweening(const void* owner) const;
    /// A tween of the owner's that comes to an end has not ended: it is on its way somewhere.
    bool is_settling(const void* owner) const;
    /// When the last tween that comes to an end, begun or still waiting out its delay, will have ended; nothing when
    /// only those that run forever are left.
    std::optional<Duration> settles_at() const;

private:
    struct Entry {
        const void* owner;
        Duration period;
        std::shared_ptr<Action> action;
    };
    struct Tween {
        const void* owner;
        std::vector<Track> tracks;
        Duration duration;
        TweenOptions options;
        std::optional<Duration> began = {};
        bool backwards = false;
        TimerId timer = TimerId::none;
    };
    using TweenPtr = std::shared_ptr<Tween>;

    void begin(const TweenPtr& tween);
    void begin_run(const TweenPtr& tween);
    void end_run(const TweenPtr& tween);
    void show(const Tween& tween) const;
    void move_to(Duration time);

    Duration now_;
    std::uint64_t timers_started_ = 0;
    std::map<std::pair<Duration, TimerId>, Entry> queue_;
    std::map<TimerId, Duration> due_;
    std::vector<TweenPtr> tweens_;
};

}  // namespace tefo
