#pragma once

#include "ui/buttons.h"
#include "ui/comment_panel.h"
#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// The farmer walks to the door of the training centre, the project office or the seed company, and goes in when the
/// player presses the door, or after a short wait.
class DoorWalk final : public Scene {
public:
    explicit DoorWalk(const Place& where);

private:
    void walk();
    void open_door();

    /// 1 to 3.
    const int route_;
    Pressable& door_btn = place<Pressable>("door_btn", {1440, 679});
    Node& hinge_ = door_btn.face.place("", {-96, -171});
    Figure& man = place<Figure>("man", {170, 930}, cast::kFarmer, Facing::right, 0.64);
    CommentPanel& com1;
};

}  // namespace tefo
