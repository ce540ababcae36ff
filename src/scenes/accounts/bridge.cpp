/*
 * Sets out a short talk among three figures as numbered frames in the constructor, then runs the
 * meter and leaves for the next scene. When shuukai is 2 the talk is jumped over, and the rest
 * still plays.
 */
#include "scenes/accounts/bridge.h"

#include "scenes/accounts/chapter.h"

namespace tefo {

Bridge::Bridge(const Place& where) : Scene{where, ""} {
    bg.slides = true;
    place_meter();
    at(1).aplay(10).pose(man1, "pose4tome").pose(man3, "pose4");
    at(4).music("p1");
    // The label is on frame 22, so a jump passes over frames 6 to 21.
    at(5).face(man2, "f4").jump_if([this] { return game().shuukai == 2; }, "jump_point");
    at(6).aplay(30).say(man1, "pose5", "f2", _("So that is where the money went!"));
    at(8).aplay(10);
    at(9).aplay(30).say(man1, "pose6", "f2", _("We worked equally hard on both crops, yet one earned far more."));
    at(13).aplay(10).pose(man1, "pose4tome");
    at(14).aplay(30).say(man2, "pose5", "f4", _("Counting coins does not make more of them."));
    at(16).aplay(10).pose(man2, "taiki");
    at(17).aplay(30).say(man1, "pose6", "f2", _("No, but choosing better will. Let's meet those who buy and sell."));
    at(20).aplay(10);
    at(21).pose(man1, "pose4tome", "f2").face(man2, "f2").face(man3, "f2");
    at(22, "jump_point").aplay(10).music("taiki");
    at(23).run_meter();
    at(31).aplay(10);
    at(32).leave_for(SceneLabel::p1_9_0, "w01_09_00");
    at(37).astop();
}

void add_bridge(SceneTable& table) {
    table.add<Bridge>(SceneLabel::p1_8_3);
}

}  // namespace tefo
