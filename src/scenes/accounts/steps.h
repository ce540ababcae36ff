#pragma once

#include <cstdint>
#include <string>

#include "core/rules/accounts.h"

#include "platform/geometry.h"

namespace tefo {

/// The six totals of the accounts, in the order shown: three of the farm, then three of the household.
enum class Step : std::uint8_t { income, cost, profit, living, remaining, savings };

/// A step has one caption, one colour and one picture wherever it appears, for those who do not read.
struct StepLook {
    /// The name of a text of the crop file.
    std::string caption;
    Color color;
    /// 200 by 200, centred.
    std::string art;
};

const StepLook& look_of(Step step);
int total_of(Step step, const Accounts& accounts);

}  // namespace tefo
