/*
 * Turns each step of a frame's script into an action that `run` keeps for when the frame is
 * reached. Steps return the script, so they chain and run in the order written. Texts are copied
 * into the action, while figures, buttons and the widget are held by reference and must outlive
 * it.
 */
#include "ui/script.h"

#include "ui/scene.h"

namespace tefo {

Script::Script(Widget& widget, int frame, std::string_view label)
    : FrameScript{widget, frame, label}, widget_{widget} {}

Script& Script::sound(std::string_view cue) {
    // Captures the widget and not `this`: `Widget::at` returns a script by value, which is gone
    // long before the frame plays.
    return run([&widget = widget_, cue = std::string{cue}] { widget.sound(cue); });
}

Script& Script::music(std::string_view cue) {
    return run([&widget = widget_, cue = std::string{cue}] { widget.music(cue); });
}

Script& Script::pose(Figure& figure, std::string_view pose) {
    return run([&figure, pose = std::string{pose}] { figure.pose(pose); });
}

Script& Script::pose(Figure& figure, std::string_view pose, std::string_view face) {
    // An empty pose adds no step; the face is set regardless.
    if (!pose.empty()) this->pose(figure, pose);
    return this->face(figure, face);
}

Script& Script::face(Figure& figure, std::string_view face) {
    return run([&figure, face = std::string{face}] { figure.face(face); });
}

Script& Script::say(Figure& speaker, std::string_view pose, std::string_view face, Words words) {
    // Pose and face are in place before the bubble opens.
    return this->pose(speaker, pose, face).say(speaker, std::move(words));
}

Script& Script::say(Figure& speaker, Words words, std::string name) {
    return run([&widget = widget_, &speaker, words = std::move(words), name = std::move(name)] {
        widget.say(speaker, words, name);
    });
}

Script& Script::remark(Figure& speaker, Words words, std::string name) {
    return run([&widget = widget_, &speaker, words = std::move(words), name = std::move(name)] {
        widget.remark(speaker, words, name);
    });
}

Script& Script::hush() {
    return run([&widget = widget_] { widget.hush(); });
}

Script& Script::offer(StateButton& button, Action clicked) {
    // Hands over a copy, so that the frame can offer the button again when it is played again.
    return run([&button, clicked = std::move(clicked)] { button.offer(clicked); });
}

Script& Script::offer(StateButton& button, std::string_view cue, std::string_view label) {
    return run([&widget = widget_, &button, cue = std::string{cue}, label = std::string{label}] {
        widget.offer(button, cue, label);
    });
}

Script& Script::run_meter(int frames_on) {
    const int hand_back = frame() + frames_on;
    // From frame 20 with the default 8, the clip stops at 27 and the meter sends it to 28. Without
    // the stop it could run into the hand-back frame by itself.
    widget_.at(hand_back - 1).astop();
    widget_.at(hand_back);
    return aplay(2).run([&scene = scene(), hand_back] { scene.run_meter(hand_back); });
}

Script& Script::leave_for(SceneLabel next, std::string_view card, std::string_view entry, int frames) {
    // The scene's frames run on under the transition.
    widget_.at(frame() + frames);
    // `scene()` is evaluated while the script is being written, so a widget of the wrong kind
    // shows up then and not in play.
    return run([&scene = scene(), next, card = std::string{card}, entry = std::string{entry}, frames] {
        scene.leave_for(next, card, entry, frames);
    });
}

// Throws `std::bad_cast` if the widget is not a `Scene`.
Scene& Script::scene() const {
    return dynamic_cast<Scene&>(widget_);
}

}  // namespace tefo
