// The figures of docs/performance.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/snapshot.h"
#include "platform/window.h"
#include "playtest/roads.h"
#include "ui/scene.h"

namespace tefo {
namespace {

constexpr Duration kDisplayFrame{Duration::kTicksPerSecond / 60};

/// A player who has never played.
class Newcomer {
public:
    Newcomer() : player{{home_}} {}
    Newcomer(const Newcomer&) = delete;
    Newcomer& operator=(const Newcomer&) = delete;
    ~Newcomer() { std::filesystem::remove_all(home_); }

private:
    std::filesystem::path home_ = std::filesystem::temp_directory_path() / fmt::format("tefo-bench-{}", getpid());

public:
    Player player;
};

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>{now - std::exchange(last_, now)}.count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The most that has been resident since the last call, in MiB, by the kernel's high-water mark.
double take_peak_memory() {
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    std::ofstream{"/proc/self/clear_refs"} << 5;
    return kibibytes / 1024;
}

void frame_of_300_moving_pictures(benchmark::State& state) {
    set_art_folder(usual_setup(false, 0).assets + "/art");
    Stage stage;
    for (int i = 0; i < 300; ++i) {
        stage.top()
            .place<Picture>("", {6.0 * i, 0}, "ui/kit#coin")
            .tween({.y = 1000, .rotation = 90}, 900_ms + 7_ms * i, {.repeat = TweenOptions::kForever});
    }
    Frame frame;
    for ([[maybe_unused]] const auto run : state) {
        stage.advance(kDisplayFrame);
        stage.paint(frame);
        benchmark::DoNotOptimize(frame.items.data());
    }
}
BENCHMARK(frame_of_300_moving_pictures)->Unit(benchmark::kMillisecond);

void whole_game(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        Newcomer newcomer;
        play_game(newcomer.player, {});
    }
}
BENCHMARK(whole_game)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Plays route 1 twice at sixty frames a second, and prints each scene's own work and its slowest frames.
void every_frame_of_a_game(benchmark::State& state) {
    struct Figures {
        double own_work = 0;
        int frames = 0;
        double arriving = 0;
        double slowest_later = 0;
        int later_over_16 = 0;
    };
    std::map<SceneLabel, Figures> scenes;
    for ([[maybe_unused]] const auto run : state) {
        Newcomer newcomer;
        Player& player = newcomer.player;
        const auto rasterise = make_dry_run();
        Frame frame;
        Stopwatch watch;
        std::optional<SceneLabel> last;
        player.on_frame = [&] {
            Figures& figures = scenes[player.scene()];
            player.stage().paint(frame);
            const double own_work = watch.lap();
            rasterise(frame.items);
            const double whole = own_work + watch.lap();
            if (std::exchange(last, player.scene()) != player.scene()) {
                figures.arriving = std::max(figures.arriving, whole);
                return;
            }
            figures.own_work += own_work;
            ++figures.frames;
            figures.slowest_later = std::max(figures.slowest_later, whole);
            figures.later_over_16 += whole > 16 ? 1 : 0;
        };
        play_game(player, {});
    }
    fmt::print("scene      own work ms   arriving ms   slowest later ms   later frames over 16 ms\n");
    for (const auto& [label, of] : scenes) {
        fmt::print("{:10} {:11.3f} {:13.0f} {:18.0f} {:16} of {}\n", to_text(label), of.own_work / of.frames,
                   of.arriving, of.slowest_later, of.later_over_16, of.frames);
    }
}
BENCHMARK(every_frame_of_a_game)->Unit(benchmark::kSecond)->Iterations(1);

/// The slowest frame in which someone who is on the stage takes a pose, or speaks a line, for the first time.
void first_pose_and_bubble(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        Newcomer newcomer;
        Player& player = newcomer.player;
        Scene& scene = player.off().main.place<Scene>("talk", {}, "farmyard");
        Figure& figure = scene.place<Figure>("man", {600, 1000}, "aunt");
        const auto rasterise = make_dry_run();
        Frame frame;
        Stopwatch watch;
        double slowest = 0;
        player.clip().visible = false;
        player.on_frame = [&] {
            player.stage().paint(frame);
            rasterise(frame.items);
            slowest = std::max(slowest, watch.lap());
        };
        player.wait(1000_ms);
        slowest = 0;
        for (int number = 0; number <= 9; ++number) {
            figure.pose(fmt::format("pose{}", number));
            figure.face(fmt::format("f{}", 2 + number % 7 * 2));
            scene.remark(figure, fmt::format("Before we plant, let us ask {} traders what the market wants.", number));
            player.wait(1000_ms);
        }
        state.counters["slowest_ms"] = slowest;
    }
}
BENCHMARK(first_pose_and_bubble)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Needs a display. Shows three whole games in the real window, a frame for every look and every two seconds.
void memory_in_the_window(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        Newcomer newcomer;
        Player& player = newcomer.player;
        Window window{true};
        Frame frame;
        int frames = 0;
        player.on_look = [&] {
            player.stage().paint(frame);
            window.show(frame.items);
        };
        player.on_frame = [&] {
            if (++frames % 120 == 0) player.on_look();
        };
        for (int game = 1; game <= 3; ++game) {
            play_game(player, {.name = fmt::format("Ada {}", game)});
            player.tap("end_btn");
            state.counters[fmt::format("peak_MiB_{}", game)] = take_peak_memory();
        }
    }
}

/// Needs a display. The share of a core that a picture at rest takes.
void at_rest_in_the_window(benchmark::State& state) {
    constexpr int kRestMs = 3000;
    set_art_folder(usual_setup(false, 0).assets + "/art");
    Stage stage;
    stage.top().place<Picture>("", {}, "backgrounds/farmyard");
    Window window{true};
    Frame frame;
    const auto rest = [&] {
        for (const std::int64_t until = window.elapsed_ms() + kRestMs; window.elapsed_ms() < until;) {
            stage.paint(frame);
            window.show(frame.items);
            window.wait_for_input(static_cast<int>(until - window.elapsed_ms()));
        }
    };
    rest();
    for ([[maybe_unused]] const auto run : state) {
        const std::clock_t before = std::clock();
        rest();
        state.counters["percent_of_a_core"] =
            1e5 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kRestMs;
    }
}

}  // namespace
}  // namespace tefo

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        benchmark::RegisterBenchmark("memory_in_the_window", tefo::memory_in_the_window)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("at_rest_in_the_window", tefo::at_rest_in_the_window)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
