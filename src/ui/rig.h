#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/image.h"

namespace tefo {

class Painter;

/// A figure's joints at one moment, in degrees. Of each pair the far limb comes first. See art/cast/poses.xml.
struct Stance {
    struct Limb {
        /// Shoulder, elbow and wrist; or hip, knee and ankle.
        std::array<double, 3> joints{};
    };
    struct Hand {
        std::string shape = "rest";
        bool flipped = false;
    };

    double torso = 0;
    double head = 0;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
    std::array<Hand, 2> hands;
    /// The far arm crosses the body, and so is drawn over it.
    bool far_arm_over = false;

    /// The joints `share` of the way to `other`; hands change half way.
    Stance towards(const Stance& other, double share) const;
};

/// One member of the cast as cut-out pieces, with every pose worked out for that build.
class Rig {
public:
    /// Of `art/cast/<who>.svg`, read once. One that cannot be read is logged and gives null.
    static const Rig* find(std::string_view who);

    /// Null for a pose that art/cast/poses.xml lacks.
    const Stance* stance(std::string_view pose) const;
    /// `cycles` is how many pairs of steps have been taken.
    Stance walking(double cycles) const;

    /// Draws it facing right with its feet at the origin. `face` is "f1" to "f14", with "-blink" for shut eyes.
    void draw(Painter& painter, const Transform& placed, const Stance& stance, const std::string& face) const;
    /// About the head and hair of the standing figure, from the same origin.
    Rect head() const;
    Rect body() const;

private:
    Point pivot(std::string_view name) const;
    void reach(Stance& stance, std::size_t side, Point target) const;
    void read_poses();
    void draw_piece(Painter& painter, const Transform& placed, std::string_view piece) const;

    struct Piece {
        ImagePtr image;
        Point origin;
    };

    std::string art_;
    std::string face_set_;
    double face_scale_ = 1;
    double stride_ = 1;
    std::map<std::string, Point, std::less<>> pivots_;
    std::map<std::string, Stance, std::less<>> stances_;
    std::vector<Stance> walk_;
    mutable std::map<std::string, Piece, std::less<>> pieces_;
};

}  // namespace tefo
