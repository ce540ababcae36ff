#include "stage/clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/log.h"

namespace tefo {

void Clip::add_script(int frame, Action action) {
    last_frame_ = std::max(last_frame_, frame);
    if (action) scripts_[frame].push_back(std::move(action));
}

void Clip::add_label(int frame, std::string_view label) {
    last_frame_ = std::max(last_frame_, frame);
    const auto same = std::ranges::find(labels_, label, [](const auto& entry) { return entry.second; });
    if (same != labels_.end()) {
        // A jump would always land on the first, so the second is a mistake in the script.
        if (same->first != frame) {
            log::error(fmt::format("{} has the label \"{}\" on frames {} and {}; the first is kept", path(), label,
                                   same->first, frame));
        }
        return;
    }
    labels_.emplace(std::ranges::upper_bound(labels_, frame, {}, [](const auto& entry) { return entry.first; }), frame,
                    label);
}

void Clip::go_to(int frame) {
    if (!on_display()) return;
    frame_ = frame;
    script_due_ = true;
    if (in_script_) return;

    in_script_ = true;
    while (std::exchange(script_due_, false) && on_display()) {
        const auto script = scripts_.find(frame_);
        if (script == scripts_.end()) break;
        for (const Action& statement : script->second) statement();
    }
    in_script_ = false;
    for (const Action& action : std::exchange(after_script_, {})) action();
}

void Clip::go_to(std::string_view label) {
    const auto found = std::ranges::find(labels_, label, [](const auto& entry) { return entry.second; });
    if (found == labels_.end()) return log::error(path() + " has no label \"" + std::string{label} + '"');
    go_to(found->first);
}

void Clip::astop() {
    cancel(std::exchange(timer_, TimerId::none));
}

std::string Clip::label() const {
    const auto later = std::ranges::upper_bound(labels_, frame_, {}, [](const auto& entry) { return entry.first; });
    return later == labels_.begin() ? "" : std::prev(later)->second;
}

bool Clip::is_labelled(int frame) const {
    return std::ranges::any_of(labels_, [&](const auto& entry) { return entry.first == frame; });
}

void Clip::after_script(Action action) {
    if (in_script_) {
        after_script_.push_back(std::move(action));
    } else {
        action();
    }
}

void Clip::play(Duration period) {
    astop();
    timer_ = every(period, [this] { interval(); });
}

void Clip::interval() {
    if (frame_ < last_frame_) go_to(frame_ + 1);
}

}  // namespace tefo
