#pragma once

#include <cstdint>

namespace tefo {

/// What the motivation meter knows when a scene asks it to show the player's progress.
struct MeterReading {
    int hearts_before = 0;
    int hearts = 0;
    double motivation_before = 0;
    double motivation = 0;
    /// The most motivation that the scene could give; 0 once it has been judged.
    int scene_points = 0;
    /// The in-field training runs the meter after every lesson, so small steps pass without a show.
    bool in_training = false;
};

enum class MeterRun : std::uint8_t {
    nothing,      ///< There is nothing to judge.
    small_step,   ///< A lesson changed the hearts by less than one point of motivation.
    same_hearts,  ///< Motivation moved, but not by a heart.
    full,         ///< Motivation moved with every heart lit already.
    no_gain,      ///< The scene had points to give and the player won none.
    count,        ///< The hearts are counted out and the gain is judged.
};

MeterRun plan_meter_run(const MeterReading& reading);

/// What a gain is measured against. A second season gives half as much, unless the training is new to the farmer.
double motivation_yardstick(int scene_points, int season, int route, int first_route);

enum class Verdict : std::uint8_t { poor, middling, good };

Verdict judge_gain(double gain, double yardstick);

}  // namespace tefo
