/*
 * Animates a person by recording targets and start times, from which each `paint` works out the
 * stance and face of the moment. A new pose or a walk takes the present stance as the start of a
 * blend, so a change midway does not jump. Entering and leaving tween an offset from the figure's
 * mark, while `walk_to` moves the node itself. As long as a heading is set, the walking stance
 * outranks the pose.
 */
#include "ui/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/timeline/root.h"
#include "platform/log.h"
#include "stage/painter.h"

namespace tefo {
namespace {

constexpr Duration kMove = 380_ms;
constexpr Duration kWalkCycle = 800_ms;
constexpr Duration kShortTalk = 700_ms;
constexpr double kEntranceSpeed = 620;
constexpr int kFaces = 14;

// Clamps to the four types, so 0 counts as 1 and 9 as 4.
std::size_t type_index(int farmers_type) {
    return static_cast<std::size_t>(std::clamp(farmers_type, 1, 4) - 1);
}

// Null means nobody. The game state is read when the figure is built, so a later change does not
// alter it.
const Rig* rig_of(std::string_view who, const GameState& game) {
    if (who == cast::kFarmer) return Rig::find(cast::farmer_of(game.farmers_type));
    if (who == cast::kPartner) return game.wife_join == 0 ? nullptr : Rig::find(cast::partner_of(game.farmers_type));
    return Rig::find(who);
}

const ImagePtr& shadow() {
    static const ImagePtr image =
        markup_image(R"(<ellipse rx="112" ry="17" fill="#3B2A20" fill-opacity=".18"/>)", {-114, -19, 228, 38});
    return image;
}

}  // namespace

std::string_view cast::farmer_of(int farmers_type) {
    return std::array{"young-man", "middle-man", "woman", "old-man"}.at(type_index(farmers_type));
}

std::string_view cast::partner_of(int farmers_type) {
    return std::array{"young-woman", "middle-woman", "husband", "old-woman"}.at(type_index(farmers_type));
}

Figure::Figure(const Place& place, std::string_view who, Facing looking, double scale)
    : Node{place},
      facing{looking},
      rig_{rig_of(who, root_of(*this).core.state)},
      phase_{root_of(*this).decoration.uniform() * 60} {
    scale_x = scale_y = scale;
    if (rig_ != nullptr) to_ = rig_->stance("taiki");
}

void Figure::pose(std::string_view label) {
    if (is_nobody()) return;
    // Any other pose turns the figure back.
    turned_ = label == "ura";
    if (label == "walk") return move_to(nullptr);
    if (label == "in" || label == "in2" || label == "out") {
        const bool leaves = label == "out";
        // Only a change between on and off starts a walk. A second "in" gives the hop, unless the
        // figure is still walking.
        if (leaves != std::exchange(away_, leaves)) {
            const double to = leaves ? wings() : 0;
            // At 620 a second a distance of 434 takes 0.7 s; beyond 868 the cap of 1.4 s makes the
            // walk faster instead.
            walk(offset_, to, seconds(std::min(1.4, std::abs(to - offset_) * scale_x / kEntranceSpeed)));
        } else if (!leaves && !heading_) {
            hop_ = 0;
            tween_value(hop_, 18, 160_ms, {.repeat = 1, .yoyo = true});
        }
        // The resting pose is stored at once but shows only after the walk.
        label = "taiki";
    }
    const bool raises_hand = votes && label.starts_with("pose1");
    const Stance* stance = rig_->stance(raises_hand ? "hand-raised" : label);
    if (stance == nullptr) return log::error(fmt::format("{} has no pose \"{}\"", path(), label));
    move_to(stance);
}

void Figure::face(std::string_view label) {
    int number = 0;
    if (label.starts_with('f')) std::from_chars(label.data() + 1, label.data() + label.size(), number);
    if (number < 1 || number > kFaces) return log::error(fmt::format("{} has no face \"{}\"", path(), label));
    // "f4" is stored as expression 3 with 0.7 s of talk, while "f3" also ends any talk under way.
    // A label that does not parse leaves 0 and is logged.
    const bool talks = number % 2 == 0;
    expression_ = talks ? number - 1 : number;
    talks_until_ = talks ? now() + kShortTalk : now();
}

void Figure::pose(std::string_view label, std::string_view face_label) {
    pose(label);
    face(face_label);
}

void Figure::talk_for(const Words& words) {
    const auto bytes = static_cast<std::int64_t>(words.str().size());
    // 20 bytes or fewer give the least time, 40 give 1.4 s, and from 75 on the upper limit holds.
    talks_until_ = now() + std::clamp(35_ms * bytes, kShortTalk, 2600_ms);
}

Figure& Figure::in_the_wings() {
    away_ = true;
    offset_ = wings();
    if (carried_ != nullptr) carried_->x = offset_;
    return *this;
}

void Figure::walk_to(double to_x, Duration duration) {
    // Set before the walk starts, so that `head` already answers for the place of arrival.
    bound_for_ = to_x;
    walk(x, to_x, duration);
}

Rect Figure::head() const {
    if (is_nobody()) return {};
    // The shift is made in the parent's coordinates, where x is measured: on the way from 300 to
    // 500 it starts at 200 and shrinks to 0.
    const Transform on_arrival = parent()->to_stage() * Transform::shift({bound_for_.value_or(x) - x, 0}) * to_parent();
    return on_arrival(rig_->head());
}

void Figure::move_to(const Stance* stance) {
    if (stance == to_) return;
    // During a walk only the target is kept; the blend to it starts when the walk completes.
    if (!heading_) {
        from_ = stance_now();
        moved_at_ = now();
    }
    to_ = stance;
}

void Figure::walk(double& value, double to, Duration duration) {
    if (is_nobody()) return;
    const auto set_heading = [this](std::optional<Facing> heading) {
        // The stance must be read before the heading changes, because it depends on it.
        from_ = stance_now();
        moved_at_ = now();
        heading_ = heading;
    };
    set_heading(to < value ? Facing::left : Facing::right);
    // The carried part needs its own tween only for the offset; a change of x moves it along with
    // its parent.
    if (carried_ != nullptr && &value == &offset_) carried_->tween({.x = to}, duration, {.ease = Easing::linear});
    tween_value(value, to, duration, {.ease = Easing::linear, .on_complete = [this, set_heading] {
                                          set_heading({});
                                          bound_for_.reset();
                                      }});
}

double Figure::wings() const {
    // The wings lie 200 beyond the stage edge behind the figure's back, converted to its own
    // coordinates.
    const double edge = facing == Facing::right ? kStage.x - 200 : kStage.right() + 200;
    return to_stage().inverse()(Point{edge, 0}).x;
}

Stance Figure::stance_now() const {
    Stance aim = heading_ || to_ == nullptr ? rig_->walking(now() / kWalkCycle) : *to_;
    // A pose struck at the very moment of placing shows without a blend.
    if (moved_at_ == placed_at_ || now() - moved_at_ >= kMove) return aim;
    return from_.towards(aim, Easing::quadInOut((now() - moved_at_) / kMove));
}

std::string Figure::face_now() const {
    constexpr double kSyllable = 0.13;
    constexpr double kBetweenBlinks = 3.7;
    const double left = (talks_until_ - now()).seconds();
    // The mouth flips every 0.13 s between the odd face and the next. Time counts down, so the
    // last stretch shows the odd one.
    if (left > 0) return fmt::format("f{}", expression_ + (static_cast<int>(left / kSyllable) % 2));
    return fmt::format("f{}{}", expression_,
                       std::fmod(now().seconds() + phase_, kBetweenBlinks) < kSyllable ? "-blink" : "");
}

void Figure::paint(Painter& painter) const {
    // While it walks off it is away already but still has a heading, so it is drawn until it
    // arrives.
    if (is_nobody() || (away_ && !heading_)) return;
    Stance stance = stance_now();
    const double breath = std::sin((now().seconds() + phase_) * 1.9);
    stance.torso += 0.5 * breath;
    stance.head -= 0.9 * breath;
    stance.arms[0].joints[0] -= 0.9 * breath;
    stance.arms[1].joints[0] += 0.9 * breath;

    const double direction = heading_ ? static_cast<int>(*heading_) : static_cast<int>(facing) * (turned_ ? -1 : 1);
    // The shadow ignores the hop and so stays on the ground.
    if (has_shadow) painter.draw(shadow(), Transform::shift({offset_ + 10 * direction, -4}));
    rig_->draw(painter, Transform::shift({offset_, -hop_}) * Transform::scaling(direction, 1), stance, face_now());
    painter.redraw_after(thirtieths(1));
}

Rect Figure::own_bounds() const {
    // Empty as soon as the figure is sent out, even while it is still seen walking.
    return is_on_stage() ? rig_->body() : Rect{};
}

}  // namespace tefo
