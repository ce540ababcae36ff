/*
 * Builds a figure from a cut-out SVG and the pose table shared by the whole cast, and draws it in
 * any stance. `find` loads a rig once: first its attributes and pivots, then the poses, which are
 * fitted to those. `stance` and `walking` hand out joint angles, and `draw` turns them into nested
 * transforms, one for each piece. Pivots are in the coordinates of the upright picture, with y
 * growing downwards.
 */
#include "ui/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>

#include "platform/log.h"
#include "stage/painter.h"

namespace tefo {
namespace {

// Index 0 is the far limb and 1 the near one, the order of the pairs in `Stance`.
constexpr std::array<std::string_view, 2> kSides{"back", "front"};
constexpr double kDegrees = 180 / std::numbers::pi;
/// The sole, from under the ankle.
constexpr double kHeel = -15;
// Positive is forwards, since figures face right.
constexpr double kToe = 45;

// `of_side("arm", 0, "-upper")` gives "arm-back-upper", the form of name used in the pictures and,
// without the ending, in the pose table.
std::string of_side(std::string_view part, std::size_t side, std::string_view rest = {}) {
    return fmt::format("{}-{}{}", part, kSides.at(side), rest);
}

// Loaded on first use and kept for every rig. A failed read is logged once and not tried again.
const pugi::xml_document& pose_table() {
    static const pugi::xml_document table = [] {
        pugi::xml_document document;
        if (!document.load_file((art_folder() + "/cast/poses.xml").c_str())) log::error("cannot read cast/poses.xml");
        return document;
    }();
    return table;
}

/// The placings of a limb's three pieces, from the body outwards.
std::array<Transform, 3> chain(Transform from, const Stance::Limb& limb, const std::array<Point, 3>& pivots) {
    std::array<Transform, 3> placed;
    // Each turn is multiplied on the right of those before it, so a shoulder carries the elbow and
    // wrist along, and the pivots can stay as they are in the upright picture.
    for (std::size_t i = 0; i < placed.size(); ++i)
        placed.at(i) = from = from * Transform::turn(limb.joints.at(i), pivots.at(i));
    return placed;
}

}  // namespace

Stance Stance::towards(const Stance& other, double share) const {
    // What cannot be blended, the hands and `far_arm_over`, comes whole from one end; a share of
    // exactly 0.5 already takes it from `other`. Angles are blended as plain numbers: a quarter of
    // the way from 20 to 60 is 30, and 170 to -170 passes through 0.
    Stance between = share < 0.5 ? *this : other;
    between.torso = std::lerp(torso, other.torso, share);
    between.head = std::lerp(head, other.head, share);
    const auto blend = [share](Limb& result, const Limb& from, const Limb& to) {
        for (std::size_t i = 0; i < result.joints.size(); ++i)
            result.joints.at(i) = std::lerp(from.joints.at(i), to.joints.at(i), share);
    };
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        blend(between.arms.at(side), arms.at(side), other.arms.at(side));
        blend(between.legs.at(side), legs.at(side), other.legs.at(side));
    }
    return between;
}

// The pointer stays good while other rigs are added, as a map does not move its elements. A
// failure is not remembered, so asking again reads and logs again.
const Rig* Rig::find(std::string_view who) {
    static std::map<std::string, Rig, std::less<>> rigs;
    if (const auto known = rigs.find(who); known != rigs.end()) return &known->second;

    Rig rig;
    rig.art_ = fmt::format("cast/{}", who);
    pugi::xml_document document;
    if (!document.load_file(fmt::format("{}/{}.svg", art_folder(), rig.art_).c_str())) {
        log::error("cannot read the picture " + rig.art_);
        return nullptr;
    }
    const pugi::xml_node svg = document.document_element();
    rig.face_set_ = svg.attribute("data-faces").as_string("m");
    rig.face_scale_ = svg.attribute("data-face-scale").as_double(1);
    rig.stride_ = svg.attribute("data-stride").as_double(1);
    // Takes `cx` and `cy` as written; a transform on a mark or its group would not be applied.
    for (const pugi::xml_node mark : svg.find_child_by_attribute("id", "pivots").children()) {
        rig.pivots_[mark.attribute("id").value()] = {mark.attribute("cx").as_double(),
                                                     mark.attribute("cy").as_double()};
    }
    // Must follow the stride and the pivots, which the poses are worked out from.
    rig.read_poses();
    return &rigs.emplace(who, std::move(rig)).first->second;
}

// A mark that the picture lacks gives a default point and no message.
Point Rig::pivot(std::string_view name) const {
    const auto found = pivots_.find(name);
    return found == pivots_.end() ? Point{} : found->second;
}

void Rig::read_poses() {
    const auto read = [this](const pugi::xml_node& pose) {
        Stance stance{pose.attribute("torso").as_double(), pose.attribute("head").as_double()};
        stance.far_arm_over = !pose.child("move").empty();
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            // A limb missing from the table reads as a null node, whose angles are all 0 and whose
            // hand is "rest".
            const pugi::xml_node arm = pose.child(of_side("arm", side).c_str());
            const pugi::xml_node leg = pose.child(of_side("leg", side).c_str());
            const auto of_arm = [&](const char* name) { return arm.attribute(name).as_double(); };
            // The stride scales every leg angle: a hip at 20 with a stride of 0.8 becomes 16.
            const auto of_leg = [&](const char* name) { return leg.attribute(name).as_double() * stride_; };
            stance.arms.at(side) = {{of_arm("shoulder"), of_arm("elbow"), of_arm("wrist")}};
            stance.legs.at(side) = {{of_leg("hip"), of_leg("knee"), of_leg("ankle")}};
            stance.hands.at(side) = {arm.attribute("hand").as_string("rest"), arm.attribute("flip").as_bool()};
            // Comes after the angles are set, because `reach` starts from them. The chin moves
            // with the turned head, other marks stay put. The torso's lean is left out, since arms
            // and head both hang from the torso when drawn.
            if (const std::string mark = arm.attribute("reach").value(); !mark.empty()) {
                const Transform with_head = Transform::turn(mark == "chin" ? stance.head : 0, pivot("p-neck"));
                reach(stance, side, with_head(pivot("p-" + mark) + Point{of_arm("dx"), of_arm("dy")}));
            }
        }
        return stance;
    };
    const pugi::xml_node poses = pose_table().document_element();
    for (const pugi::xml_node pose : poses.children("pose")) stances_[pose.attribute("id").value()] = read(pose);
    // Aliases copy finished stances, so they follow the poses; an alias of another alias must
    // stand after it in the table.
    for (const pugi::xml_node alias : poses.children("alias")) {
        stances_[alias.attribute("id").value()] = stances_[alias.attribute("of").value()];
    }
    for (const pugi::xml_node key : poses.child("cycle").children("key")) walk_.push_back(read(key));
}

// Solves shoulder and elbow so that the wrist lands on `target`, by the law of cosines. With both
// arm pieces 100 long, a target 100 right and 100 below the shoulder and a positive elbow, the
// cosine is 0, the elbow 90 and the shoulder -90.
void Rig::reach(Stance& stance, std::size_t side, Point target) const {
    auto& [shoulder, elbow, wrist] = stance.arms.at(side).joints;
    // Taken before the joints are overwritten, so that the wrist can make up the difference and
    // the hand keeps the slant the pose gave it.
    const double hand_angle = shoulder + elbow + wrist;
    // Lengths are differences in height, which supposes arms that hang straight down in the
    // picture.
    const double upper = pivot(of_side("p-elbow", side)).y - pivot(of_side("p-shoulder", side)).y;
    const double lower = pivot(of_side("p-wrist", side)).y - pivot(of_side("p-elbow", side)).y;
    if (upper <= 0 || lower <= 0) return;
    const Point way = target - pivot(of_side("p-shoulder", side));
    // Beyond 1 the target is out of reach; the clamp then leaves the arm straight and pointing at
    // it.
    const double cosine = (way.x * way.x + way.y * way.y - upper * upper - lower * lower) / (2 * upper * lower);
    // The pose's own elbow angle now counts for its sign alone, which picks the side the elbow
    // bends to.
    const double bend = std::copysign(std::acos(std::clamp(cosine, -1.0, 1.0)), elbow);
    shoulder =
        (std::atan2(-way.x, way.y) - std::atan2(lower * std::sin(bend), upper + lower * std::cos(bend))) * kDegrees;
    elbow = bend * kDegrees;
    wrist = hand_angle - shoulder - elbow;
}

const Stance* Rig::stance(std::string_view pose) const {
    const auto found = stances_.find(pose);
    return found == stances_.end() ? nullptr : &found->second;
}

// The last key leads back into the first. With 4 keys, 1.375 cycles are 5.5 keys: half way from
// key 1 to key 2. `cycles` must not be negative, as it is cast to an unsigned index.
Stance Rig::walking(double cycles) const {
    if (walk_.empty()) return {};
    const double keys = cycles * static_cast<double>(walk_.size());
    const auto key = static_cast<std::size_t>(keys);
    return walk_[key % walk_.size()].towards(walk_[(key + 1) % walk_.size()], keys - std::floor(keys));
}

void Rig::draw_piece(Painter& painter, const Transform& placed, std::string_view piece) const {
    // Images are fetched the first time a piece is drawn, then kept; that is why `pieces_` is
    // mutable.
    auto found = pieces_.find(piece);
    if (found == pieces_.end()) {
        const std::string name = fmt::format("{}#{}", art_, piece);
        found = pieces_.emplace(piece, Piece{art_image(name), art_origin(name)}).first;
    }
    painter.draw(found->second.image, placed * Transform::shift(found->second.origin));
}

void Rig::draw(Painter& painter, const Transform& placed, const Stance& stance, const std::string& face) const {
    const auto pivots = [this](std::size_t side, std::string_view a, std::string_view b, std::string_view c) {
        return std::array{pivot(of_side(a, side)), pivot(of_side(b, side)), pivot(of_side(c, side))};
    };
    const Point ground = pivot("p-ground");
    std::array<std::array<Transform, 3>, 2> legs;
    // The lowest point of either sole, at heel or toe, becomes the ground. If bent knees raise it
    // from 400 to 380, the figure is lifted by 380 instead of 400, so it sinks by 20 and its feet
    // stay down.
    double lowest = 0;
    for (std::size_t side = 0; side < legs.size(); ++side) {
        const auto joints = pivots(side, "p-hip", "p-knee", "p-ankle");
        legs.at(side) = chain({}, stance.legs.at(side), joints);
        for (const double along : {kHeel, kToe})
            lowest = std::max(lowest, legs.at(side)[2](Point{joints[2].x + along, ground.y}).y);
    }
    // Never quite upright, so that every piece is sampled alike and none snaps to the pixel grid as it moves.
    const Transform hips = placed * Transform::turn(0.01) * Transform::shift({-ground.x, -lowest});
    // Legs hang from the hips and not from the torso, so a lean leaves the feet where they are.
    const Transform torso = hips * Transform::turn(stance.torso, pivot("p-waist"));
    const Transform head = torso * Transform::turn(stance.head, pivot("p-neck"));

    const auto draw_arm = [&](std::size_t side) {
        const auto joints = pivots(side, "p-shoulder", "p-elbow", "p-wrist");
        const auto arm = chain(torso, stance.arms.at(side), joints);
        const Stance::Hand& hand = stance.hands.at(side);
        // Read from the right: the hand's pivot goes to zero, is mirrored there if flipped, and
        // moves to the wrist. Mirroring before the first shift would throw the hand off the wrist.
        const Transform on_wrist = Transform::shift(joints[2]) * Transform::scaling(hand.flipped ? -1 : 1, 1) *
                                   Transform::shift(pivot("p-hand-" + hand.shape) * -1);
        draw_piece(painter, arm[0], of_side("arm", side, "-upper"));
        // The hand goes under the lower arm, which covers the joint; feet and lower legs do the
        // same.
        draw_piece(painter, arm[2] * on_wrist, "hand-" + hand.shape);
        draw_piece(painter, arm[1], of_side("arm", side, "-lower"));
    };
    draw_piece(painter, head, "hair-back");
    if (!stance.far_arm_over) draw_arm(0);
    for (std::size_t side = 0; side < legs.size(); ++side) {
        draw_piece(painter, hips * legs.at(side)[0], of_side("leg", side, "-upper"));
        draw_piece(painter, hips * legs.at(side)[2], of_side("foot", side));
        draw_piece(painter, hips * legs.at(side)[1], of_side("leg", side, "-lower"));
    }
    draw_piece(painter, hips, "hips");
    draw_piece(painter, torso, "torso");
    // Even a crossing arm stays behind the head; the near arm comes last, over everything.
    if (stance.far_arm_over) draw_arm(0);
    draw_piece(painter, head, "head");
    painter.draw(art_image(fmt::format("cast/faces#{}-{}", face_set_, face)),
                 head * Transform::shift(pivot("p-face")) * Transform::scaling(face_scale_, face_scale_));
    draw_piece(painter, head, "head-over");
    draw_arm(1);
}

// Ignores the stance: the ground is the origin, so what is above it has negative y.
Rect Rig::head() const {
    const Point face = pivot("p-face") - pivot("p-ground");
    return {face.x - 80, face.y - 118, 160, 196};
}

Rect Rig::body() const {
    return {-110, head().y, 220, -head().y};
}

}  // namespace tefo
