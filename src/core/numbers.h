#pragma once

#include <string>
#include <string_view>

namespace tefo {

/// `value` cut toward zero. It stops at a thousand million either way, so that two results can always be added, and
/// gives 0 for what is no number.
int whole(double value);

/// A price cut down to hundredths, without correction: 0.29, which is held as a little less, gives 0.28.
double cut_to_hundredths(double price);

/// The shortest decimal form: "3", "0.5", "-1".
std::string number_text(double value);

/// The number that a text of a file holds; 0 for anything but one finite number.
double to_number(std::string_view text);

}  // namespace tefo
