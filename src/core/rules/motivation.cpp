/*
 * Decides what the motivation meter does after a scene and how the gain is judged.
 */
#include "core/rules/motivation.h"

#include <cmath>

#include "core/skill_model.h"

namespace tefo {

MeterRun plan_meter_run(const MeterReading& reading) {
    if (reading.hearts != reading.hearts_before) {
        const bool small = reading.in_training && reading.motivation - reading.motivation_before < 1;
        return small ? MeterRun::small_step : MeterRun::count;
    }
    if (reading.scene_points == 0 || reading.in_training) return MeterRun::nothing;
    // Compared in whole hundredths, so a move from 4.561 to 4.569 counts as no gain.
    if (std::floor(reading.motivation_before * 100) == std::floor(reading.motivation * 100)) return MeterRun::no_gain;
    return reading.hearts == kMostHearts ? MeterRun::full : MeterRun::same_hearts;
}

double motivation_yardstick(int scene_points, int season, int route, int first_route) {
    const bool new_to_training = route == 1 && first_route > 1;
    return season >= 2 && !new_to_training ? scene_points / 2.0 : scene_points;
}

Verdict judge_gain(double gain, double yardstick) {
    // A 3-point scene in a halved second season has a yardstick of 1.5: good starts at 0.975 and
    // middling at 0.45.
    if (gain >= 0.65 * yardstick) return Verdict::good;
    return gain >= 0.3 * yardstick ? Verdict::middling : Verdict::poor;
}

}  // namespace tefo
