#pragma once

#include <cstdint>

#include "platform/catalog.h"
#include "stage/node.h"
#include "ui/rig.h"

namespace tefo {

enum class Facing : std::int8_t { left = -1, right = 1 };

/// Who a figure is: a file of `art/cast/`, or one of these two, who depend on the farmer type.
namespace cast {

inline constexpr std::string_view kFarmer = "farmer";
/// Nobody, once the partner has stayed at home.
inline constexpr std::string_view kPartner = "partner";

std::string_view farmer_of(int farmers_type);
std::string_view partner_of(int farmers_type);

}  // namespace cast

/// A person, about 620 high, whose position is between the feet. It breathes and blinks by itself.
class Figure final : public Node {
public:
    Figure(const Place& place, std::string_view who, Facing looking = Facing::right, double scale = 1);

    Facing facing;
    /// In a vote "pose1" and its variants raise a hand; elsewhere they are calm.
    bool votes = false;
    /// A portrait stands on no ground.
    bool has_shadow = true;

    /// Moves to a pose of art/cast/poses.xml, or: "walk" (on the spot), "in" and "in2" (walks in from the wings, or
    /// gives a little hop if already there), "out" (walks off) and "ura" (turns away until the next pose).
    void pose(std::string_view label);
    /// "f1" to "f14": the odd ones are still, and the even one after each talks for a moment and ends on it.
    void face(std::string_view label);
    void pose(std::string_view label, std::string_view face_label);
    /// Keeps the mouth moving for about as long as the words take to say.
    void talk_for(const Words& words);

    /// Waits out of sight, on the side that it has its back to, until it is sent "in".
    Figure& in_the_wings();
    /// A part that goes on and off with the figure, such as the Youths' hen. Its position is the figure's mark.
    template <class Part, class... Args>
    Part& carry(std::string_view name, Args&&... args) {
        Part& part = place<Part>(name, {offset_, 0}, std::forward<Args>(args)...);
        carried_ = &part;
        return part;
    }
    /// Walks to another x, and then takes the pose that it was given last.
    void walk_to(double to_x, Duration duration);

    bool is_nobody() const { return rig_ == nullptr; }
    /// Who says this figure's lines: the farmer thinks aloud for a partner who has stayed at home.
    Figure& or_else(Figure& stand_in) { return is_nobody() ? stand_in : *this; }
    bool is_on_stage() const { return !is_nobody() && !away_; }
    /// In its own coordinates.
    Rect own_head() const { return is_nobody() ? Rect{} : rig_->head(); }
    /// On the stage, where it will be once it has stopped walking.
    Rect head() const;

    void paint(Painter& painter) const override;
    Rect own_bounds() const override;

private:
    void move_to(const Stance* stance);
    void walk(double& value, double to, Duration duration);
    double wings() const;
    Stance stance_now() const;
    std::string face_now() const;

    const Rig* rig_ = nullptr;
    /// So that no two figures breathe or blink together.
    double phase_;
    Stance from_;
    /// Null while it walks on the spot.
    const Stance* to_ = nullptr;
    /// The poses that a scene begins with are struck at once.
    Duration placed_at_ = now();
    Duration moved_at_ = now();
    /// How far it is from its mark, while it enters or leaves.
    double offset_ = 0;
    double hop_ = 0;
    std::optional<Facing> heading_;
    std::optional<double> bound_for_;
    Node* carried_ = nullptr;
    bool away_ = false;
    bool turned_ = false;
    int expression_ = 1;
    Duration talks_until_;
};

}  // namespace tefo
