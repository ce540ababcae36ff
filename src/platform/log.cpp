/*
 * Sends each line to one spdlog logger and also keeps errors in a list until `take_errors` empties
 * it. Both are made on first use and shared by all callers. Neither has a lock, so calls must not
 * overlap between threads.
 */
#include "platform/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <utility>

namespace tefo::log {
namespace {

// Nobody collects the errors of the real game, so only the first ones are kept.
constexpr std::size_t kMostErrorsKept = 256;

std::vector<std::string>& kept_errors() {
    static std::vector<std::string> errors;
    return errors;
}

spdlog::logger& logger() {
    static const auto instance = [] {
        // Sets the levels that the logger below takes on when spdlog registers it.
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_st("tefo");
        made->set_pattern("tefo: %l: %v");
        return made;
    }();
    return *instance;
}

}  // namespace

void trace(std::string_view line) {
    logger().trace(line);
}

void warning(std::string_view line) {
    logger().warn(line);
}

void error(std::string_view line) {
    logger().error(line);
    // Past the limit, errors are still printed but no longer kept.
    if (kept_errors().size() < kMostErrorsKept) kept_errors().emplace_back(line);
}

std::vector<std::string> take_errors() {
    // Leaves an empty list behind, so the limit counts afresh.
    return std::exchange(kept_errors(), {});
}

int run_program(int (*body)(int, char**), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& failure) {
        error(failure.what());
        return 1;
    }
}

}  // namespace tefo::log
