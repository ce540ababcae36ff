#include "scenes/opening/introduction/hen.h"

namespace tefo {
namespace {

/// Where the hen meets the ground on the page of its drawing.
constexpr Point kGround{100, 150};
/// From the wife's feet to the hen's, towards where she looks.
constexpr double kAhead = 150;
constexpr int kSegments = 5;
constexpr int kFramesInSegment = 11;
constexpr Duration kStep = 100_ms;

std::string piece(std::string_view name) {
    return "cast/hen#" + std::string{name};
}

/// Puts a piece back where the standing hen has it.
void rest(Picture& picture, std::string_view name) {
    const Point pivot = art_origin(piece(name)) - kGround;
    picture.show(piece(name));
    picture.set({.x = pivot.x, .y = pivot.y, .scale = 1, .rotation = 0, .visible = true});
}

/// There and back, `times` over.
void swing(Node& node, const Look& to, Duration each_way, int times, Duration delay = {}) {
    node.tween(to, each_way, {.ease = Easing::quadInOut, .delay = delay, .repeat = 2 * times - 1, .yoyo = true});
}

/// The node that holds the hen's pieces, with its shadow already under them.
Node& place_animal(Node& host) {
    Node& animal = host.place("");
    animal.place<Picture>(
        "", {},
        markup_image(R"(<ellipse rx="50" ry="8" fill="#3B2A20" fill-opacity=".16"/>)", Rect::centred({104, 18})));
    return animal;
}

}  // namespace

Hen::Hen(const Place& place, Facing facing)
    : Widget{place},
      animal_{place_animal(*this)},
      leg_far_{animal_.place<Picture>("")},
      body_{animal_.place<Picture>("")},
      wing_{animal_.place<Picture>("")},
      leg_near_{animal_.place<Picture>("")},
      head_{animal_.place<Picture>("")},
      facing_{static_cast<double>(static_cast<int>(facing))} {
    stand();

    // Each segment begins at the rate of 200 ms a frame, and the frame after it draws the next.
    const auto segment = [this](int number) {
        const int first = 2 + number * (kFramesInSegment + 1);
        at(first - 1).run([this] { draw(); });
        return at(first, "r" + std::to_string(number)).aplay(6).run([this] { stand(); });
    };
    segment(0).run([this] { peck(2); });
    segment(1).run([this] { swing(head_, {.rotation = -22}, kStep * 4, 1); });
    at(19).run([this] { turn(-facing_); });
    at(22).run([this] { turn(facing_); });
    segment(2).run([this] {
        swing(wing_, {.rotation = -48}, 120_ms, 5);
        swing(animal_, {.y = -14}, kStep * 3, 2);
    });
    segment(3).run([this] { swing(leg_near_, {.rotation = 50}, kStep * 2, 3); });
    at(45).run([this] { peck(1); });
    segment(4).run([this] {
        swing(body_, {.scale = 1.1}, kStep * 4, 1);
        swing(wing_, {.y = wing_.y - 6, .scale = 1.1}, kStep * 4, 1);
        swing(head_, {.y = head_.y + 8}, kStep * 6, 1, kStep * 8);
    });
    at(kSegments * (kFramesInSegment + 1) + 1).run([this] { draw(); });
}

void Hen::draw() {
    int r = rr_;
    while (r == rr_) r = off().decoration.below(kSegments);
    rr_ = r;
    go_to("r" + std::to_string(r));
}

void Hen::stand() {
    animal_.stop_tweens();
    animal_.set({.x = kAhead * facing_, .y = 0, .scale_x = facing_});
    for (Picture* picture : {&leg_far_, &body_, &wing_, &leg_near_, &head_}) picture->stop_tweens();
    rest(leg_far_, "leg-far");
    rest(body_, "body");
    rest(wing_, "wing");
    rest(leg_near_, "leg-near");
    rest(head_, "head");
}

void Hen::peck(int times) {
    swing(head_, {.x = head_.x + 10, .y = head_.y + 34, .rotation = 58}, kStep * 3, times);
}

void Hen::turn(double facing) {
    animal_.set({.scale_x = facing / 2});
    animal_.tween({.scale_x = facing}, kStep * 2);
}

}  // namespace tefo
