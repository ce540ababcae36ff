/*
 * Sets up the opening that the lead-ins share and adds two pieces of script on request. Derived
 * constructors go on writing to the same timeline, and may add to the frames used here.
 */
#include "scenes/accounts/lead_in.h"

#include "ui/bubble.h"

namespace tefo {
namespace {

// At scale 10 a point p lands at 10p - 7600 across and 10p - 5400 down, so the top left of the
// stage shows (760, 540) of the layer.
constexpr Look kCloseUp{.x = -7600, .y = -5400, .scale = 10};
constexpr Look kFront{.x = 0, .y = 0, .scale = 1};
/// How far the room, which is this much wider than the stage, and the nearer figures move aside.
constexpr double kRoomShift = 540;
// Larger than the room's shift, for depth. It brings the host from -520 to 420.
constexpr double kFigureShift = 940;

}  // namespace

LeadIn::LeadIn(const Place& where, std::string_view room, std::string_view host)
    : Scene{where, ""}, man3{man_act.place<Figure>("man3", {-520, 1000}, host)} {
    bg.place<Picture>("", {-kRoomShift, 0}, "backgrounds/" + std::string{room});
    bg.slides = man_act.slides = true;
    place_meter();

    at(1).aplay(10).set(bg, kCloseUp).set(man_act, kCloseUp);
    at(2).sound("p31").music("taiki");
    at(3).slide(bg, kFront).slide(man_act, kFront);
    at(5).face(man2, "f4");
    at(6).pose(man1, "in");
}

void LeadIn::script_side_move(int frame, const Words& call) {
    Node& fuki7 = place("fuki7");
    fuki7.set_layer(layer::kBubble);
    // The bubble is made when the frame plays, after this call has returned, so the words are
    // copied; the node stays with the scene.
    at(frame).aplay(30).run([this, &fuki7, call] { wait_for_click(fuki7.place<Bubble>("fuki", {}, man3, call)); });
    at(frame + 1).aplay(10).slide(bg, {.x = kRoomShift}).slide(man_act, {.x = kFigureShift});
    at(frame + 1).slide(fuki7, {.x = kRoomShift}).run([this] { man1.facing = Facing::left; });
    at(frame + 5).hide(fuki7);
}

void LeadIn::script_question(int frame, const Words& question, std::function<void(bool)> answered) {
    const auto answer = [this, answered = std::move(answered)](bool yes) {
        sound("p4");
        hush();
        yes_btn.go_to("off");
        no_btn.go_to("off");
        // Called before the jump, so what it stores is ready for the branch. It may be empty, and
        // calling an empty std::function throws.
        if (answered) answered(yes);
        go_to(yes ? "yes" : "no");
    };
    at(frame).remark(man3, question);
    at(frame + 2).offer(yes_btn, [answer] { answer(true); }).offer(no_btn, [answer] { answer(false); });
    at(frame + 3).astop();
}

}  // namespace tefo
