/*
 * Keeps game time as a queue ordered by due time and then timer number, and moves tweened numbers
 * as that time advances. A tween's delay and its runs are ordinary queue entries, so step() drives
 * them too: it moves the time to the next entry, shows the begun tweens there, then runs the
 * entry's action. queue_ and due_ hold the same timers and must change together.
 */
#include "stage/clock.h"

#include <algorithm>

namespace tefo {

TimerId Clock::schedule(const void* owner, Duration delay, Duration period, Action action) {
    const auto timer = static_cast<TimerId>(++timers_started_);
    const Duration due = now_ + std::max(delay, Duration{});
    queue_.emplace(std::pair{due, timer}, Entry{owner, period, std::make_shared<Action>(std::move(action))});
    due_.emplace(timer, due);
    return timer;
}

void Clock::cancel(TimerId timer) {
    // Timer numbers start at 1, so `none`, like a timer that has already run, finds nothing here
    // and is ignored.
    if (const auto found = due_.extract(timer)) queue_.erase({found.mapped(), timer});
}

void Clock::tween(const void* owner, std::vector<Track> tracks, Duration duration, TweenOptions options) {
    // A run of no length ends at the moment it begins, so repeating it forever would keep step()
    // at one time without end.
    if (duration <= Duration{}) options.repeat = 0;
    const auto tween = std::make_shared<Tween>(Tween{owner, std::move(tracks), duration, std::move(options)});
    tweens_.push_back(tween);
    if (tween->options.delay > Duration{}) {
        tween->timer = schedule(owner, tween->options.delay, {}, [this, tween] { begin(tween); });
    } else {
        begin(tween);
    }
}

void Clock::release(const double* value) {
    std::erase_if(tweens_, [&](const TweenPtr& tween) {
        // A tween still in its delay keeps its tracks. This also spares the new tween when begin()
        // releases the numbers it is about to take.
        if (!tween->began) return false;
        const bool lost = std::erase_if(tween->tracks, [&](const Track& track) { return track.value == value; }) > 0;
        // A tween that loses its last track here ends without on_complete. One that had no tracks
        // from the start, such as a mere change of visibility, runs on.
        if (!lost || !tween->tracks.empty()) return false;
        cancel(tween->timer);
        return true;
    });
}

void Clock::stop_tweens(const void* owner) {
    std::erase_if(tweens_, [&](const TweenPtr& tween) {
        if (tween->owner == owner) cancel(tween->timer);
        return tween->owner == owner;
    });
}

void Clock::forget(const void* owner) {
    stop_tweens(owner);
    std::erase_if(queue_, [&](const auto& entry) {
        if (entry.second.owner == owner) due_.erase(entry.first.second);
        return entry.second.owner == owner;
    });
}

bool Clock::step(Duration limit) {
    if (queue_.empty() || queue_.begin()->first.first > limit) {
        move_to(limit);
        return false;
    }
    move_to(queue_.begin()->first.first);
    auto entry = queue_.extract(queue_.begin());
    const TimerId timer = entry.key().second;
    // Shared, so that the action outlives its entry if it cancels its own timer while it runs.
    const std::shared_ptr<Action> action = entry.mapped().action;
    if (entry.mapped().period > Duration{}) {
        // Queued again before the action runs, under the same timer number, so that the action can
        // cancel its own repetition.
        entry.key().first = due_[timer] = now_ + entry.mapped().period;
        queue_.insert(std::move(entry));
    } else {
        due_.erase(timer);
    }
    (*action)();
    return true;
}

std::optional<Duration> Clock::next_due() const {
    if (queue_.empty()) return {};
    return queue_.begin()->first.first;
}

bool Clock::is_tweening() const {
    return std::ranges::any_of(tweens_, [](const TweenPtr& tween) { return tween->began.has_value(); });
}

bool Clock::is_tweening(const void* owner) const {
    return std::ranges::any_of(tweens_, [&](const TweenPtr& tween) { return tween->owner == owner; });
}

bool Clock::is_settling(const void* owner) const {
    return std::ranges::any_of(tweens_, [&](const TweenPtr& tween) {
        return tween->owner == owner && tween->options.repeat != TweenOptions::kForever;
    });
}

std::optional<Duration> Clock::settles_at() const {
    std::optional<Duration> last;
    for (const TweenPtr& tween : tweens_) {
        const auto due = due_.find(tween->timer);
        if (tween->options.repeat == TweenOptions::kForever || due == due_.end()) continue;
        // With a delay of 100 ms, runs of 200 ms and repeat 2, a waiting tween gives 100 + 200 * 3
        // = 700. In its first run, due at 300, it gives 300 + 200 * 2 = 700 again.
        const Duration end = due->second + tween->duration * (tween->options.repeat + (tween->began ? 0 : 1));
        last = std::max(last.value_or(end), end);
    }
    return last;
}

void Clock::begin(const TweenPtr& tween) {
    for (Track& track : tween->tracks) {
        release(track.value);
        track.from = *track.value;
    }
    // Comes before on_start, so that a callback which stops the tween also cancels the timer of
    // this run.
    begin_run(tween);
    if (tween->options.on_start) tween->options.on_start();
}

void Clock::begin_run(const TweenPtr& tween) {
    tween->began = now_;
    tween->timer = schedule(tween->owner, tween->duration, {}, [this, tween] { end_run(tween); });
}

void Clock::end_run(const TweenPtr& tween) {
    TweenOptions& options = tween->options;
    if (options.repeat == 0) {
        std::erase(tweens_, tween);
        show(*tween);
        if (options.on_complete) options.on_complete();
        return;
    }
    if (options.repeat > 0) --options.repeat;
    if (options.yoyo) tween->backwards = !tween->backwards;
    // Restarts the run before showing it, so the share is 0 again: a yoyo turning back stands at
    // `to`, a plain repeat jumps to `from`.
    begin_run(tween);
    show(*tween);
    if (options.on_repeat) options.on_repeat();
}

void Clock::show(const Tween& tween) const {
    if (!tween.began) return;
    const Duration passed = now_ - *tween.began;
    // A zero duration takes the first branch, so nothing is divided by zero.
    const double share = passed >= tween.duration ? 1 : passed / tween.duration;
    const double time = tween.backwards ? 1 - share : share;
    for (const Track& track : tween.tracks) {
        *track.value = time == 1 ? track.to : track.from + (track.to - track.from) * tween.options.ease(time);
    }
    if (tween.options.on_update) tween.options.on_update();
}

void Clock::move_to(Duration time) {
    if (time <= now_) return;
    now_ = time;
    // By index, since showing a value may place or remove a picture that has tweens of its own.
    for (std::size_t i = 0; i < tweens_.size(); ++i) show(*TweenPtr{tweens_[i]});  // NOLINT(modernize-loop-convert)
}

}  // namespace tefo
