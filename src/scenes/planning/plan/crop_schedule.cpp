/*
 * Keeps a fixed table of crop calendars and turns a calendar column into a month. schedule_of()
 * picks a crop's row, and month_in() then works from that row alone.
 */
#include "scenes/planning/plan/crop_schedule.h"

#include <algorithm>

#include "core/game_state.h"

namespace tefo {

// Columns up to 6 count on from the first month, later ones back or on from the peak, which is how
// a leap is skipped. Passion fruit starts in month 3 and peaks in 12 at column 7: column 6 gives
// 9, column 7 gives 12.
int CropSchedule::month_in(int column) const {
    const int month = column > kLeapColumn ? peak_month + column - peak_column : first_month + column;
    // Adding 11 keeps the remainder from going negative left of column 0: first month 2 at column
    // -2 makes 0, which becomes 12, and 13 becomes 1.
    return (month + 11) % 12 + 1;
}

// Rows stand in order of crop number, from 1; a number out of range is clamped, so 0 gives the
// first row. Without a leap, the first month plus the peak column must come round to the peak
// month: potato has 12 + 5 = 17, so 5.
const CropSchedule& schedule_of(int vegeNo) {
    // clang-format off
    static const std::array<CropSchedule, kCropCount> kSchedules{{
        //            nursery     land        planting    weeding     fertiliser  pests       harvest
        {3, 12, 7, {{{-1.0, 1.0}, {0.0, 1.0}, {1.0, 1.4}, {1.8, 6.0}, {2.2, 2.6}, {2.0, 6.0}, {7.0, 8.0}}}, _("3 months")},  // passion fruit
        {12, 5, 5, {{{},          {0.2, 1.5}, {1.5, 1.9}, {2.3, 3.6}, {2.6, 3.0}, {2.4, 4.6}, {5.1, 6.0}}}},  // potato
        {11, 4, 5, {{{1.0, 2.0},  {0.3, 1.9}, {2.0, 2.4}, {2.5, 3.9}, {2.8, 3.6}, {2.5, 4.6}, {5.0, 6.0}}}},  // cabbage
        {2,  6, 4, {{{},          {0.2, 1.1}, {1.1, 1.5}, {1.7, 3.0}, {2.2, 2.6}, {2.0, 3.6}, {4.1, 5.0}}}},  // carrot
        {10, 3, 5, {{{1.2, 2.2},  {0.4, 2.1}, {2.2, 2.6}, {2.7, 4.3}, {3.1, 4.2}, {2.7, 4.6}, {4.7, 6.3}}}},  // tomato
        {7, 11, 4, {{{},          {0.5, 1.9}, {2.0, 2.4}, {2.5, 3.3}, {2.7, 3.4}, {2.5, 3.7}, {4.0, 4.9}}}},  // French bean
        {10, 2, 4, {{{},          {0.2, 1.0}, {1.1, 1.5}, {1.6, 2.7}, {1.1, 1.5}, {2.0, 3.7}, {4.1, 5.0}}}},  // cowpea
        {2,  7, 5, {{{0.0, 1.7},  {0.7, 1.7}, {1.7, 2.1}, {2.2, 4.3}, {2.7, 3.4}, {2.4, 4.6}, {5.2, 6.0}}}},  // bulb onion
        {8,  1, 5, {{{1.3, 2.3},  {0.5, 2.2}, {2.3, 2.7}, {2.8, 5.4}, {3.1, 5.0}, {2.8, 5.6}, {3.9, 7.0}}}},  // kale
        {3, 10, 7, {{{-1.5, 1.0}, {0.0, 1.0}, {1.0, 1.4}, {1.8, 6.0}, {3.0, 3.4}, {2.0, 6.0}, {7.0, 8.2}}}, _("2 years")},  // coffee
    }};
    // clang-format on
    return kSchedules.at(std::clamp(vegeNo, 1, kCropCount) - 1);
}

}  // namespace tefo
