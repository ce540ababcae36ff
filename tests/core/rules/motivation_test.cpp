/*
 * Checks how a change in motivation is shown on the meter and how a gain is graded against a
 * yardstick.
 */
#include "core/rules/motivation.h"

#include <gtest/gtest.h>

#include <vector>

namespace tefo {
namespace {

TEST(Motivation, TheMeterShowsOnlyWhatIsWorthShowing) {
    // The first two numbers are the hearts before and after, half the motivation with the fraction
    // dropped: 23.5 gives 11. A change of 0.005 counts as no gain. With the final flag set, a gain
    // of 0.75 is a small_step and a gain of 1 is counted.
    const std::vector<std::pair<MeterReading, MeterRun>> cases{
        {{3, 7, 6, 14, 10}, MeterRun::count},
        {{9, 6, 18, 12, 0}, MeterRun::count},
        {{2, 2, 5.004, 5.009, 4}, MeterRun::no_gain},
        {{20, 20, 41, 41, 4}, MeterRun::no_gain},
        {{20, 20, 41, 41.5, 4}, MeterRun::full},
        {{12, 12, 24, 24.5, 4}, MeterRun::same_hearts},
        {{12, 12, 24, 24.5, 0}, MeterRun::nothing},
        {{12, 12, 24, 24, 4, true}, MeterRun::nothing},
        {{11, 12, 23.5, 24.25, 4, true}, MeterRun::small_step},
        {{11, 12, 23.5, 24.5, 4, true}, MeterRun::count},
    };
    for (const auto& [reading, run] : cases) {
        EXPECT_EQ(plan_meter_run(reading), run) << reading.motivation_before << " to " << reading.motivation;
    }
}

TEST(Motivation, ASecondSeasonAsksHalfUnlessTheTrainingIsNew) {
    EXPECT_EQ(motivation_yardstick(5, 1, 2, 2), 5);
    EXPECT_EQ(motivation_yardstick(5, 2, 1, 1), 2.5);
    EXPECT_EQ(motivation_yardstick(5, 2, 3, 2), 2.5);
    // Going from 1 to 4 keeps the full 5, where the other second-season pairs halve it.
    EXPECT_EQ(motivation_yardstick(5, 2, 1, 4), 5);
}

TEST(Motivation, AGainIsJudgedAgainstTheYardstick) {
    // Good starts at 0.65 of the yardstick and middling at 0.3, both limits included.
    EXPECT_EQ(judge_gain(6.5, 10), Verdict::good);
    EXPECT_EQ(judge_gain(3, 10), Verdict::middling);
    EXPECT_EQ(judge_gain(2.9, 10), Verdict::poor);
    EXPECT_EQ(judge_gain(3.9, 6), Verdict::middling) << "0.65 x 6 is a little above 3.9";
    // With a yardstick of 0 both limits are 0, so standing still is good and a loss is poor.
    EXPECT_EQ(judge_gain(0, 0), Verdict::good);
    EXPECT_EQ(judge_gain(-1, 0), Verdict::poor);
}

}  // namespace
}  // namespace tefo
