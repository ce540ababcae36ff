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

/// Runs a program's body as its main(). Whatever it throws is logged as an error, and the program then exits with 1.
int run_program(int (*body)(int, char**), int argc, char** argv);

}  // namespace tefo::log
