#pragma once

#include "core/scene_label.h"
#include "platform/catalog.h"
#include "stage/clip.h"

namespace tefo {

class Figure;
class Scene;
class StateButton;
class Widget;

/// The steps that a frame's script is written in, besides those of `FrameScript`. Arguments are read when the scene
/// is made; what must be read when the frame is reached goes in `run`.
class Script : public FrameScript<Script> {
public:
    Script(Widget& widget, int frame, std::string_view label);

    Script& sound(std::string_view cue);
    Script& music(std::string_view cue);

    Script& pose(Figure& figure, std::string_view pose);
    Script& pose(Figure& figure, std::string_view pose, std::string_view face);
    Script& face(Figure& figure, std::string_view face);
    /// A spoken line, which holds the clip until the player clicks. An empty pose keeps the one the speaker has.
    Script& say(Figure& speaker, std::string_view pose, std::string_view face, Words words);
    Script& say(Figure& speaker, Words words, std::string name = "fuki");
    /// A line that holds nothing and stays until `hush` or the next line.
    Script& remark(Figure& speaker, Words words, std::string name = "fuki");
    Script& hush();

    Script& offer(StateButton& button, Action clicked);
    /// See `Widget::offer`.
    Script& offer(StateButton& button, std::string_view cue, std::string_view label);

    /// In a scene only: runs the motivation meter, which hands back to the frame `frames_on` later.
    Script& run_meter(int frames_on = 8);
    /// In a scene only: see `Scene::leave_for`.
    Script& leave_for(SceneLabel next, std::string_view card, std::string_view entry = "on", int frames = 3);

private:
    Scene& scene() const;

    Widget& widget_;
};

}  // namespace tefo
