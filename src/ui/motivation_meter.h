#pragma once

#include "ui/widget.h"

namespace tefo {

/// Twenty hearts and a face. A scene runs it when its work is done; the player can open it at any other time.
/// Hosts also send it "in" (open without a run) and "taiki" (back to rest).
class MotivationMeter final : public Widget {
public:
    static constexpr Point kCorner{1606, 8};

    explicit MotivationMeter(const Place& place);

    /// Lights the hearts gained, judges the gain, and then calls `hand_back`.
    void run(Action hand_back);
    /// Moves the face to one of its labels: "me", "smile1", "nom0" and so on.
    void show_face(std::string_view label);
};

}  // namespace tefo
