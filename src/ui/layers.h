#pragma once

/// What lies in front of what within a scene, for `Node::set_layer`. Everything else is in layer 0, in the order
/// placed.
namespace tefo::layer {

inline constexpr int kBackdrop = -10;
inline constexpr int kBubble = 10;
inline constexpr int kComment = 20;
inline constexpr int kControl = 30;
inline constexpr int kMeter = 40;
/// A board or panel that takes the whole screen for itself.
inline constexpr int kBoard = 50;
/// A notice that stands over all until the player puts it away.
inline constexpr int kNotice = 60;

}  // namespace tefo::layer
