/*
 * Reads the command line, opens the window and plays the game until the host has quit. Each turn
 * of the loop paints the stage, works out how long that picture stays good, and sleeps until then
 * or until input comes. On waking it first advances the stage by the time that passed, then hands
 * over the input, so that input meets the stage as it is now.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <random>

#include "app/application.h"
#include "platform/desktop_host.h"
#include "platform/log.h"
#include "platform/window.h"
#include "stage/input_field.h"

namespace tefo {
namespace {

constexpr Duration kDisplayFrame = 16_ms;
/// After a stall, such as a laptop's sleep, the game goes on from where it was instead of rushing to catch up.
constexpr Duration kLongestOversleep = 250_ms;

/// How long nothing will change without input; nothing when that is for ever.
std::optional<Duration> time_at_rest(const Stage& stage, const Frame& frame, bool wants_redraw) {
    // An empty `rest` means no limit, and each call of `at_most` can only shorten it: a picture
    // good for 500 ms with a tween running gives 16 ms.
    std::optional<Duration> rest = frame.stale_after;
    const auto at_most = [&rest](Duration limit) { rest = std::min(rest.value_or(limit), limit); };
    if (wants_redraw || stage.clock().is_tweening()) at_most(kDisplayFrame);
    // Raised to one display frame, so that an event that is due now or overdue does not make the
    // loop spin without sleeping.
    if (const auto due = stage.clock().next_due()) at_most(std::max(*due - stage.clock().now(), kDisplayFrame));
    return rest;
}

void play(Application& game, Window& window, const DesktopHost& host) {
    Stage& stage = game.stage;
    Frame frame;
    Duration last = milliseconds(window.elapsed_ms());
    while (!host.has_quit()) {
        stage.paint(frame);
        window.show(frame.items, frame.upcoming);
        window.show_hand_cursor(stage.hovered() != nullptr);
        const InputField* field = stage.focus.get();
        window.take_text_at(field == nullptr ? std::nullopt : std::optional{field->to_stage()(field->bounds())});

        const std::optional<Duration> rest = time_at_rest(stage, frame, window.wants_redraw());
        std::optional<int> sleep_ms;
        // Time spent painting since `last` is taken off, and 1 ms added so that the sleep does not
        // end just short of the moment: last 1000, rest 16 and a clock at 1010 give 7 ms.
        if (rest)
            sleep_ms =
                static_cast<int>(std::max<std::int64_t>(0, (last + *rest).milliseconds() + 1 - window.elapsed_ms()));
        const std::vector<InputEvent> events = window.wait_for_input(sleep_ms);

        const Duration passed = milliseconds(window.elapsed_ms()) - last;
        last = last + passed;
        // With a rest of 16 ms the stage moves on by 266 ms at most. Without a rest the whole time
        // passes.
        stage.advance(rest ? std::min(passed, *rest + kLongestOversleep) : passed);
        for (const InputEvent& event : events) stage.handle(event);
    }
}

int run(int argc, char** argv) {
    CLI::App options{"Tefo: run a small farm as a business.", "tefo"};
    bool windowed = false;
    std::string device = "desktop";
    options.add_flag("--windowed", windowed, "Play in a resizable window instead of full screen");
    options.add_option("--device", device, "Behave as on this kind of device")
        ->check(CLI::IsMember({"desktop", "phone"}));
    options.set_version_flag("--version", "Tefo " TEFO_VERSION);
    CLI11_PARSE(options, argc, argv);

    const Setup setup = usual_setup(device == "phone", std::random_device{}());
    set_art_folder(setup.assets + "/art");
    Window window{!windowed};
    DesktopHost host;
    // Declared last and so destroyed first, while the host that it was given still exists.
    Application game{host, setup};
    play(game, window, host);
    return 0;
}

}  // namespace
}  // namespace tefo

int main(int argc, char** argv) {
    return tefo::log::run_program(tefo::run, argc, argv);
}
