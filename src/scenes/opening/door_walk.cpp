/*
 * Plays a timed scene that ends with a cut to one of three others, chosen by the stored route. The
 * constructor sets out the door, the hand and the whole timeline, which calls walk, then shows the
 * comment and lets the door be pressed. A press and the running timeline lead to the same going-in
 * frame, where open_door is called.
 */
#include "scenes/opening/door_walk.h"

#include <algorithm>
#include <array>

#include "core/rules/routes.h"
#include "scenes/opening/chapter.h"
#include "scenes/opening/pointing_hand.h"
#include "stage/picture.h"
#include "ui/layers.h"

namespace tefo {
namespace {

// Indexed by route - 1, like kLeadIns and the comments below, so the three lists must keep one
// order: the second entry of each serves route 2.
constexpr std::array kPlaces{"training-centre", "project-office", "seed-company"};
constexpr std::array kLeadIns{SceneLabel::p1_8_0m, SceneLabel::p1_8_0n, SceneLabel::p1_8_0c};
constexpr int kVillagers = 7;

Words comment_at_door(int route) {
    return std::array{_("The training centre. Press the door to go in."),
                      _("The project office. Press the door to go in."),
                      _("The seed company. Press the door to go in.")}
        .at(route - 1);
}

}  // namespace

// The stored route is clamped first, so a 0 becomes 1 and the lookups by route_ - 1 stay in range.
DoorWalk::DoorWalk(const Place& where)
    : Scene{where, ""},
      route_{std::clamp(game().route_type, 1, 3)},
      com1{place<CommentPanel>("com1", {}, CommentPanel::Variant::quiet, comment_at_door(route_))} {
    const std::string_view destination = kPlaces.at(route_ - 1);
    place<Picture>("bgbg", {}, fmt::format("backgrounds/{}", destination)).set_layer(layer::kBackdrop);
    hinge_.place<Picture>("", {}, fmt::format("opening/doors#{}", destination));
    door_btn.hit_area = door_btn.bounds();
    PointingHand& hand = place<PointingHand>("", {1500, 760}, -30);
    const std::string arrival = fmt::format("act2{}", route_);
    const std::string going_in = fmt::format("next_v{}", route_);

    constexpr int kStart = 18;
    at(1).hide(hand).run([this] { game().aisatu_cu = kVillagers; }).jump(arrival);
    at(kStart + 1, arrival).aplay(10);
    // A frame lasts ten thirtieths of a second here, so the 13 frames up to the farmer's next pose
    // take 130 thirtieths, the length of the walk. Change one and the other must follow.
    at(kStart + 3).face(man, "f9").run([this] { walk(); });
    at(kStart + 5).music("p7");
    at(kStart + 16).aplay(30).pose(man, "naname", "f9").sound("p26").send(com1, "on").show(hand).run([this, going_in] {
        door_btn.on_click = [this, going_in] { go_to(going_in); };
    });
    // With no press, three frames of one second lead here. Frames then take a tenth of a second,
    // so the cut comes 0.8 s later, after the door's 600 ms swing has ended.
    at(kStart + 19, going_in).aplay(3).send(com1, "off").hide(hand).run([this] { open_door(); });
    at(kStart + 27).run([this] {
        finish_door_walk(game());
        cut_to(kLeadIns.at(route_ - 1));
    });
}

void DoorWalk::walk() {
    constexpr Duration kWalk = thirtieths(130);
    man.walk_to(1230, kWalk);
    for (Duration step = 1000_ms; step < kWalk; step = step + thirtieths(20)) after(step, [this] { sound("p32"); });
}

void DoorWalk::open_door() {
    hinge_.tween({.scale_x = 0.18}, 600_ms);
}

void add_door_walk(SceneTable& table) {
    table.add<DoorWalk>(SceneLabel::p0_7);
}

}  // namespace tefo
