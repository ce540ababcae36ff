#pragma once

#include <functional>
#include <map>

#include "core/scene_label.h"
#include "stage/clip.h"

namespace tefo {

class Root;
class Transition;

/// Which scene class each label shows.
class SceneTable {
public:
    using Maker = std::function<std::unique_ptr<Clip>(const Place&)>;

    /// The arguments follow the `Place` in the scene's constructor. A label has one scene: a second one throws
    /// `std::logic_error`, which names the label.
    template <class Scene, class... Args>
    void add(SceneLabel label, const Args&... args) {
        claim(label);
        makers_[label] = [args...](const Place& place) { return std::make_unique<Scene>(place, args...); };
    }

    bool has(SceneLabel label) const { return makers_.contains(label); }
    /// The label's scene; for a label without one, an empty clip, and an error in the log.
    std::unique_ptr<Clip> make(SceneLabel label, const Place& place) const;

private:
    void claim(SceneLabel label) const;

    std::map<SceneLabel, Maker> makers_;
};

/// The game's spine: it rests on one scene label and shows that label's scene, under the transition and the buttons
/// that stand on every screen. Nothing moves it but `go_to`.
class SceneTimeline final : public Node {
public:
    SceneTimeline(const Place& place, Root& off, SceneTable scenes);

    /// Holders of the standing buttons: save and return to the title, quit, and the debug panel's stepping aid.
    Node& end_btn;
    Node& Pend_btn;
    Node& stepping;

    /// Runs the label's arrival script and starts its scene afresh.
    void go_to(SceneLabel label);
    SceneLabel label() const { return label_; }
    /// The scene now shown.
    Clip& scene() const { return *main_; }
    Transition& wipe() const { return *wipe_; }

    /// The quit button stands on the title of desktop computers, unless one of the title's panels is open.
    void offer_quit(bool offered);
    void offer_stepping(bool offered);

    void end_btn_click();
    /// One label back or forward, without a transition, unless that scene cannot be played from the present state.
    void step(int by);

private:
    /// So that nothing that was under way goes on over the next scene.
    void renew_wipe();

    Root& off_;
    SceneTable scenes_;
    SceneLabel label_ = SceneLabel::p0_0;
    Clip* main_ = nullptr;
    Transition* wipe_ = nullptr;
};

}  // namespace tefo
