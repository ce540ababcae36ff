#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The log, on standard error. An error is a fault of the game or of its files; tests fail on one.
namespace tefo::log {

/// Diagnostics, shown only with SPDLOG_LEVEL=trace in the environment.
void trace(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

/// The errors logged since the last call, oldest first.
std::vector<std::string> take_errors();

}  // namespace tefo::log
