#pragma once

#include <map>

#include "stage/node.h"

namespace tefo {

/// A node with numbered frames, some with a label or a script, and a frame player that steps through them.
/// Frame 1 is reached when the clip is placed. The last frame that has a script is the clip's last.
class Clip : public Node {
public:
    using Node::Node;

    /// Adds a statement to a frame's script.
    void add_script(int frame, Action action);
    void add_label(int frame, std::string_view label);

    /// Moves to a frame and runs its script; the frame player goes on as it was. Asked from one of the clip's own
    /// scripts, the new frame's script runs when that one has finished.
    void go_to(int frame);
    void go_to(std::string_view label);

    /// Holds each frame for `n` thirtieths of a second, starting with a whole period for this one.
    void aplay(int n) { play(thirtieths(n)); }
    /// Holds each frame for `ms` milliseconds.
    void tplay(int ms) { play(milliseconds(ms)); }
    void astop();
    bool playing() const { return timer_ != TimerId::none; }

    int frame() const { return frame_; }
    /// The label of this frame or of the nearest one before it that has one.
    std::string label() const;
    bool is_labelled(int frame) const;

    /// Runs `action` when the running frame script has finished, or at once if none is running.
    void after_script(Action action);

protected:
    void start() override { go_to(1); }

private:
    void play(Duration period);
    void interval();

    std::map<int, std::vector<Action>> scripts_;
    std::vector<std::pair<int, std::string>> labels_;
    int frame_ = 0;
    int last_frame_ = 1;
    TimerId timer_ = TimerId::none;
    bool in_script_ = false;
    bool script_due_ = false;
    std::vector<Action> after_script_;
};

/// Writes one frame's script as a chain of steps, which run in the order written:
/// `at(5).aplay(10).run([this] { ... }).jump("taiki")`. `Self` is the class that adds steps of its own.
template <class Self>
class FrameScript {
public:
    FrameScript(Clip& clip, int frame, std::string_view label) : clip_{clip}, frame_{frame} {
        clip.add_script(frame, {});
        if (!label.empty()) clip.add_label(frame, label);
    }

    Self& run(Action action) {
        clip_.add_script(frame_, std::move(action));
        return static_cast<Self&>(*this);
    }
    Self& aplay(int n) {
        return run([&clip = clip_, n] { clip.aplay(n); });
    }
    Self& tplay(int ms) {
        return run([&clip = clip_, ms] { clip.tplay(ms); });
    }
    Self& astop() {
        return run([&clip = clip_] { clip.astop(); });
    }
    Self& jump(std::string_view label) { return send(clip_, label); }
    Self& jump_if(std::function<bool()> condition, std::string_view label) {
        return run([&clip = clip_, condition = std::move(condition), label = std::string{label}] {
            if (condition()) clip.go_to(label);
        });
    }
    /// Moves another clip to one of its labels.
    Self& send(Clip& other, std::string_view label) {
        return run([&other, label = std::string{label}] { other.go_to(label); });
    }
    Self& show(Node& node) {
        return run([&node] { node.visible = true; });
    }
    Self& hide(Node& node) {
        return run([&node] { node.visible = false; });
    }
    Self& set(Node& node, const Look& look) {
        return run([&node, look] { node.set(look); });
    }
    /// Tweens with the game's usual ease.
    Self& slide(Node& node, const Look& to, Duration duration = Easing::SHOW_DURATION) {
        return run([&node, to, duration] { node.slide(to, duration); });
    }

protected:
    int frame() const { return frame_; }

private:
    Clip& clip_;
    int frame_;
};

}  // namespace tefo
