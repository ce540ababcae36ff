/*
 * Converts between numbers and text, and cuts numbers down, with a defined result for odd input.
 */
#include "core/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/comma_list.h"

namespace tefo {

// NaN is caught first and the rest clamped, since casting a value that `int` cannot hold is
// undefined.
int whole(double value) {
    constexpr double kLimit = 1e9;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

double cut_to_hundredths(double price) {
    return std::floor(price * 100) / 100;
}

std::string number_text(double value) {
    return value == 0 ? "0" : fmt::format("{}", value);  // never "-0"
}

// `from_chars` takes no leading plus, hence its removal. "12kg" gives 0, because reading must
// reach the end.
double to_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    return read.ec == std::errc{} && read.ptr == end && std::isfinite(value) ? value : 0;
}

}  // namespace tefo
