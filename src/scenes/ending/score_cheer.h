#pragma once

#include <array>

#include "ui/widget.h"

namespace tefo {

/// Six villagers who pop up from behind a score counter, cheer for three seconds and vanish one by one. "on3" starts
/// them empty-handed, "on2" and "on1" with red and golden hearts along which a wave of light runs; "off" shows nobody.
/// Its position is the middle of the counter's top edge.
class ScoreCheer final : public Widget {
public:
    explicit ScoreCheer(const Place& place);

private:
    static constexpr int kFigures = 6;

    /// `heart` is the picture of a lit heart, or empty.
    void script_stage(int frame, std::string_view label, std::string_view heart);
    void bring_up(std::string_view heart);
    void cheer();
    void step_wave();
    void vanish(int figure, bool with_hearts);

    Node& crowd_;
    std::array<Node*, kFigures> figures_{};
    std::array<Node*, kFigures> lights_{};
    std::vector<Node*> arms_;
    TimerId wave_ = TimerId::none;
    int wave_steps_ = 0;
};

}  // namespace tefo
