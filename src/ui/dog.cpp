/*
 * Builds a dog from separate pictures and moves them with tweens that are started from the frames
 * of a timeline. Each stretch opens by standing the dog up, so that its moves start from a known
 * pose. The trot ends in the look about, and the other stretches lead on to an idle picked at
 * random. A click jumps to "kaiten" from wherever the timeline is.
 */
#include "ui/dog.h"

namespace tefo {
namespace {

/// Where the standing dog meets the ground on the page of its drawing.
constexpr Point kGround{150, 200};
// Must match the labels "r0" to "r4", from which the random jump picks.
constexpr int kIdleCount = 5;
constexpr Duration kStep = 100_ms;

std::string piece(std::string_view name) {
    return "cast/dog#" + std::string{name};
}

/// Puts a piece back where the standing dog has it.
void rest(Picture& picture, std::string_view name, Point origin = kGround) {
    // The distance from `origin` to the piece's own pivot, so that it turns about its joint and
    // still fits the rest.
    const Point pivot = art_origin(piece(name)) - origin;
    picture.show(piece(name));
    picture.set({.x = pivot.x, .y = pivot.y, .rotation = 0});
}

/// There and back, `times` over.
void swing(Node& node, const Look& to, Duration each_way, int times) {
    // Each time takes two passes and the first is no repeat, so 6 times gives 11 repeats and ends
    // where it began.
    node.tween(to, each_way, {.ease = Easing::quadInOut, .repeat = 2 * times - 1, .yoyo = true});
}

}  // namespace

Dog::Dog(const Place& place)
    : Widget{place}, dog_btn_{this->place("dog_btn")}, animal_{this->place("")}, tail_{animal_.place<Picture>("")} {
    // The order of placing is the order of depth: far legs, body, near legs, head. `stand` resets
    // only the turn and visibility of legs, so their position is set here for good.
    const auto add_leg = [this](std::string_view name) {
        rest(*legs_.emplace_back(&animal_.place<Picture>("")), name);
    };
    animal_.place<Picture>(
        "", {},
        markup_image(R"(<ellipse rx="76" ry="10" fill="#3B2A20" fill-opacity=".16"/>)", Rect::centred({152, 20})));
    add_leg("leg-hind-far");
    add_leg("leg-fore-far");
    body_ = &animal_.place<Picture>("");
    add_leg("leg-hind-near");
    add_leg("leg-fore-near");
    head_ = &animal_.place<Picture>("");
    // A child of the head, so it follows when the head nods or turns.
    ear_ = &head_->place<Picture>("");

    dog_btn_.hit_area = Rect{-100, -175, 210, 185};
    dog_btn_.on_click = [this] { go_to("kaiten"); };

    const auto begin = [this](int frame, std::string_view label) {
        return at(frame, label).aplay(3).run([this] { stand(); });
    };
    const Action any_idle = [this] { go_to("r" + std::to_string(off().decoration.below(kIdleCount))); };

    at(1).jump("r0");
    begin(2, "r0").run([this] { wag(6); });
    at(40).run(any_idle);

    // A nap.
    begin(41, "r1").run([this] { lie_down(); });
    at(48).run([this] {
        head_->show(piece("head-asleep"));
        head_->tween({.y = head_->y + 12, .rotation = 14}, kStep * 6);
    });
    at(68).run([this] { swing(*ear_, {.rotation = 22}, kStep, 2); });
    at(90).run(any_idle);

    // A sniff at the ground, then a look about.
    begin(91, "r2").run([this] {
        wag(4);
        swing(*head_, {.x = head_->x + 8, .y = head_->y + 16, .rotation = 42}, kStep * 8, 1);
    });
    begin(108, "r2b").run([this] { swing(*head_, {.rotation = -14}, kStep * 6, 1); });
    at(126).run(any_idle);

    // A trot, there and back.
    begin(127, "r3").run([this] {
        move_legs(7);
        swing(animal_, {.x = 70}, kStep * 14, 1);
    });
    // The way out takes 14 steps of 100 ms, one to a frame, so the dog turns at frame 141 and is
    // back at 155.
    at(141).run([this] { turn(-1); });
    at(155).run([this] { turn(1); });
    at(157).jump("r2b");

    begin(158, "r4").run([this] {
        head_->show(piece("head-bark"));
        swing(*head_, {.rotation = -16}, kStep * 2, 2);
    });
    at(166).run(any_idle);

    begin(167, "kaiten").run([this] {
        wag(8);
        move_legs(6);
        swing(animal_, {.y = -26}, kStep * 2, 6);
    });
    // Eight half turns, three frames apart. The last has an odd index, so the dog ends facing as
    // it began.
    for (int half_turn = 0; half_turn < 8; ++half_turn) {
        at(168 + 3 * half_turn).run([this, half_turn] { turn(half_turn % 2 == 0 ? -1 : 1); });
    }
    at(193).run(any_idle);
}

void Dog::stand() {
    animal_.set({.x = 0, .y = 0, .scale_x = 1});
    rest(tail_, "tail");
    rest(*body_, "body");
    rest(*head_, "head");
    rest(*ear_, "ear", art_origin(piece("head")));
    for (Picture* leg : legs_) leg->set({.rotation = 0, .visible = true});
}

void Dog::wag(int times) {
    swing(tail_, {.rotation = 28}, 150_ms, times);
}

// Works from the standing pose only, since the drop is added to where the head and tail are; a
// second call would lower them again.
void Dog::lie_down() {
    constexpr double kDrop = 52;
    for (Picture* leg : legs_) leg->visible = false;
    body_->show(piece("body-lying"));
    body_->set({.x = 0, .y = 0});
    head_->y += kDrop;
    tail_.set({.y = tail_.y + kDrop, .rotation = -30});
}

void Dog::move_legs(int strides) {
    // Diagonal legs move together.
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        // Indexes follow the order of `add_leg`: 0 is the far hind leg and 3 the near fore leg.
        const double angle = i == 0 || i == 3 ? 20 : -20;
        legs_[i]->set({.rotation = -angle});
        swing(*legs_[i], {.rotation = angle}, kStep * 2, strides);
    }
}

void Dog::turn(double facing) {
    // From half its width, so that it never thins to nothing.
    animal_.set({.scale_x = facing / 2});
    animal_.tween({.scale_x = facing}, kStep * 2);
}

}  // namespace tefo
