#pragma once

#include <array>

#include "scenes/planning/plan/tasks.h"

namespace tefo {

/// When a crop's work falls, so that its harvest meets the month of its best price.
struct CropSchedule {
    /// In months from the beginning of the first.
    struct Span {
        double from = 0;
        double to = 0;
    };

    /// A tree crop's calendar leaps from this column to its first harvest.
    static constexpr int kLeapColumn = 6;

    /// 1 is January.
    int first_month;
    int peak_month;
    /// Where the peak month stands, counted from 0.
    int peak_column;
    /// By `Task`; empty for a task that the crop does not need.
    std::array<Span, kTaskCount> tasks;
    /// How long the leap is; empty for a crop of one season.
    Words leap = {};

    int month_in(int column) const;
};

const CropSchedule& schedule_of(int vegeNo);

}  // namespace tefo
