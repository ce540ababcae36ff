// The figures of docs/performance.md.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/detail/sampler.h"
#include "platform/snapshot.h"
#include "platform/window.h"
#include "playtest/roads.h"
#include "scenes/planning/survey/shop_dialogue.h"
#include "stage/text.h"
#include "ui/bubble.h"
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

/// A save in a file of twenty games, as the end button makes it: the file read again under its lock, and written
/// back whole and to the disk.
void save_among_twenty_games(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / fmt::format("tefo-bench-{}", getpid());
    Random random{1};
    GameCore core{{usual_setup(false, 0).assets, home / "documents", home / "storage"}, random};
    core.init_tefo();
    for (int slot = 0; slot < SaveSlots::game_max; ++slot) {
        core.new_game();
        core.state.farmers_name = fmt::format("Farmer {}", slot + 1);
        core.save_game_data(SceneLabel::p1_6_1);
    }
    for ([[maybe_unused]] const auto run : state) {
        ++core.state.money;
        core.save_game_data(SceneLabel::p1_6_1);
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(save_among_twenty_games)->Unit(benchmark::kMillisecond);

/// A figure as the art paints one, in premultiplied pixels: opaque inside, an edge that fades out over a few pixels,
/// and a clear margin all round.
std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> figure(int width, int height) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    constexpr double kMargin = 12;
    constexpr double kEdge = 4;
    const double rx = width / 2.0 - kMargin;
    const double ry = height / 2.0 - kMargin;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - width / 2.0) / rx;
            const double dy = (y + 0.5 - height / 2.0) / ry;
            const double inside = (1 - std::hypot(dx, dy)) * std::min(rx, ry) / kEdge;
            const auto alpha = static_cast<std::uint32_t>(std::lrint(255 * std::clamp(inside, 0.0, 1.0)));
            const std::uint32_t red = (x * 255 / width) * alpha / 255;
            const std::uint32_t green = (y * 255 / height) * alpha / 255;
            const std::uint32_t blue = ((x ^ y) & 0xFFU) * alpha / 255;
            const std::uint32_t pixel = alpha << 24U | red << 16U | green << 8U | blue;
            std::memcpy(data + std::ptrdiff_t{y} * stride + std::ptrdiff_t{x} * 4, &pixel, sizeof pixel);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// The time of each pixel of a raster drawn `pixels` at a time, as the counter "ns_a_pixel".
class PerPixel {
public:
    explicit PerPixel(benchmark::State& state, double pixels) : state_{state}, pixels_{pixels} {}
    PerPixel(const PerPixel&) = delete;
    PerPixel& operator=(const PerPixel&) = delete;
    ~PerPixel() {
        const double ns = std::chrono::duration<double, std::nano>{std::chrono::steady_clock::now() - began_}.count();
        state_.counters["ns_a_pixel"] = ns / (pixels_ * static_cast<double>(state_.iterations()));
    }

private:
    benchmark::State& state_;
    double pixels_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

/// A breathing figure of 300 by 500, turned by 0.4 degrees and scaled by 1.01, sampled over an opaque screen as the
/// canvas samples it: as it is, and tinted and faded; and mirrored at two thirds of its size, as the game draws the
/// figures that it paints at one and a half times their size. The time is by each pixel that the raster covers on
/// the screen.
void sample_a_breathing_figure(benchmark::State& state) {
    const bool tinted = state.range(0) != 0;
    const bool mirrored = state.range(1) != 0;
    const double scale = mirrored ? 2.0 / 3 * 1.01 : 1.01;
    const auto source = figure(300, 500);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> screen{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 640), cairo_surface_destroy};
    const Transform to_screen =
        Transform::shift({320, 320}) * Transform::scaling(mirrored ? -scale : scale, scale) * Transform::turn(0.4);
    const Color tint = tinted ? Color{0xFFD0A0, 0.8} : Color{0xFFFFFF, 1};
    const Rect clip{0, 0, 640, 640};
    {
        const PerPixel per_pixel{state, 300.0 * 500 * scale * scale};
        for ([[maybe_unused]] const auto run : state) {
            if (!sample_over(screen.get(), source.get(), {-150, -250}, to_screen, tint, clip)) {
                state.SkipWithError("not sampled");
                break;
            }
        }
    }
    state.SetLabel(fmt::format("{}{}", tinted ? "tinted and faded" : "as it is", mirrored ? ", mirrored at 2/3" : ""));
}
BENCHMARK(sample_a_breathing_figure)->Args({0, 0})->Args({1, 0})->Args({0, 1});

/// A piece in its place, with a clear margin, put over an opaque screen by whole pixels; its width, not a multiple
/// of eight, is the argument, and the second whether it is tinted and faded. The time is by each pixel of the raster.
void copy_a_piece_in_place(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const bool tinted = state.range(1) != 0;
    const int height = 300;
    const auto source = figure(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> screen{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 400), cairo_surface_destroy};
    const Color tint = tinted ? Color{0xC0E0FF, 0.6} : Color{0xFFFFFF, 1};
    const Rect clip{0, 0, 640, 400};
    {
        const PerPixel per_pixel{state, static_cast<double>(width) * height};
        for ([[maybe_unused]] const auto run : state) {
            if (!copy_over(screen.get(), source.get(), {}, Transform::shift({37, 21}), tint, clip)) {
                state.SkipWithError("not copied");
                break;
            }
        }
    }
    state.SetLabel(tinted ? "tinted and faded" : "as it is");
}
BENCHMARK(copy_a_piece_in_place)->Args({301, 0})->Args({45, 0})->Args({301, 1});

/// One display frame of a game: where it was, what it took, and what it showed for the first time.
struct FrameRecord {
    SceneLabel scene{};
    int frame = 0;
    std::string label;
    /// Milliseconds: moving the clock on and handling input, listing what is to be seen, and rasterising it.
    double work = 0;
    double listing = 0;
    double rasterising = 0;
    int new_rasters = 0;
    double new_pixels = 0;
    /// The first frame of its scene.
    bool arriving = false;
    /// A speech bubble, or a line of the talk at a stall, is made or shows for the first time.
    bool speech = false;
    /// Someone who was already on the stage needs new pixels: a pose, a face or a hand not seen before.
    bool pose = false;
    /// The largest new rasters, and whose they are.
    std::string brings;

    double total() const { return work + listing + rasterising; }
    double own_work() const { return work + listing; }
};

/// Whether a node and all above it are shown.
bool is_shown(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (!at->visible || at->alpha <= 0) return false;
    }
    return true;
}

template <class T>
const T* nearest(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (const auto* found = dynamic_cast<const T*>(at)) return found;
    }
    return nullptr;
}

/// A speech bubble, or a line of the talk at a stall: its row, with the speaker's portrait, or its words.
bool is_speech(const Node& node) {
    if (dynamic_cast<const Bubble*>(&node) != nullptr) return true;
    if (nearest<ShopDialogue>(node) == nullptr) return false;
    const bool is_row = node.parent() != nullptr && node.parent()->name() == "line_in";
    if (is_row || dynamic_cast<const Text*>(&node) == nullptr) return is_row;
    for (const Node* at = node.parent(); at != nullptr; at = at->parent()) {
        if (at->name() == "line_in") return true;
    }
    return false;
}

template <class Visit>
void for_each_node(const Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) for_each_node(*child, visit);
}

/// The images that a node itself shows, without its children.
std::vector<const Image*> own_images(const Node& node) {
    Frame frame;
    Painter painter{frame};
    node.paint(painter);
    std::vector<const Image*> images;
    for (const DrawItem& item : frame.items) images.push_back(item.image.get());
    return images;
}

/// For each item of the frame, the node that it is of, walking the tree as the painter does.
void list_owners(const Node& node, const Transform& above, const Rect& clip, std::vector<const Node*>& owners) {
    if (!node.visible || node.alpha <= 0 || node.scale_x == 0 || node.scale_y == 0) return;
    const Transform to_stage = above * node.to_parent();
    const Rect inner = node.mask ? clip.overlap(to_stage(*node.mask)) : clip;
    if (inner.empty()) return;
    owners.insert(owners.end(), own_images(node).size(), &node);
    for (const auto& child : node.children()) list_owners(*child, to_stage, inner, owners);
}

std::string describe(const Node& node) {
    if (const auto* bubble = nearest<Bubble>(node)) return "bubble " + bubble->path();
    if (dynamic_cast<const Figure*>(&node) != nullptr) return "figure " + node.path();
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        return fmt::format("text \"{}\" {}", first_characters(printable_text(text->block().plain_text()), 24),
                           node.path());
    }
    if (dynamic_cast<const Picture*>(&node) != nullptr) return "picture " + node.path();
    return "box " + node.path();
}

/// Remembers which nodes it has met, by their lives, so that a node made where an old one was is new.
class Acquaintances {
public:
    /// True the first time.
    bool meet(const Node& node) {
        auto [known, added] = met_.try_emplace(&node, node.life());
        if (added) return true;
        if (!known->second.expired()) return false;
        known->second = node.life();
        return true;
    }

private:
    std::unordered_map<const Node*, std::weak_ptr<void>> met_;
};

/// Plays at sixty frames a second, through the same rasterising as a window, and records every frame.
class FrameWatch {
public:
    explicit FrameWatch(Player& player) : player_{player} {
        player.on_frame = [this] { record(); };
    }

    std::vector<FrameRecord> frames;

private:
    /// What a figure has shown since it came.
    struct Seen {
        std::weak_ptr<void> life;
        std::set<const Image*> images;
    };

    void record() {
        FrameRecord& now = frames.emplace_back();
        now.work = player_.take_work_ms();
        Stopwatch watch;
        player_.stage().paint(frame_);
        now.listing = watch.lap();
        const std::vector<Rasterised> made = rasterise_(frame_.items, frame_.upcoming);
        now.rasterising = watch.lap();

        now.scene = player_.scene();
        now.frame = player_.clip().frame();
        now.label = player_.clip().label();
        now.arriving = std::exchange(last_scene_, now.scene) != now.scene;
        now.new_rasters = static_cast<int>(made.size());
        for (const Rasterised& raster : made) now.new_pixels += raster.pixels.w * raster.pixels.h;
        std::vector<const Node*> owners;
        if (std::ranges::any_of(made, [](const Rasterised& raster) { return !raster.ahead; }))
            list_owners(player_.stage().top(), {}, kStage, owners);
        if (owners.size() != frame_.items.size()) owners.clear();
        look_for_firsts(now, made, owners);
        now.brings = describe(made, owners);
    }

    void look_for_firsts(FrameRecord& now, const std::vector<Rasterised>& made,
                         const std::vector<const Node*>& owners) {
        for (const Rasterised& raster : made) {
            const Node* owner = !raster.ahead && raster.item < owners.size() ? owners[raster.item] : nullptr;
            const auto seen = figures_.find(owner);
            if (seen != figures_.end() && !seen->second.life.expired() && !seen->second.images.contains(raster.image))
                now.pose = true;
        }
        std::map<const Node*, Seen> figures_now;
        for_each_node(player_.stage().top(), [&](const Node& node) {
            if (is_speech(node)) {
                // A bubble is laid out when it is made; any line costs its pixels when it first shows.
                if (dynamic_cast<const Bubble*>(&node) != nullptr && made_.meet(node)) now.speech = true;
                if (is_shown(node) && shown_.meet(node)) now.speech = true;
            }
            const auto* figure = dynamic_cast<const Figure*>(&node);
            if (figure == nullptr || !figure->is_on_stage() || !is_shown(node)) return;
            Seen& seen = figures_now[figure];
            if (const auto before = figures_.find(figure); before != figures_.end() && !before->second.life.expired()) {
                seen = std::move(before->second);
            }
            seen.life = node.life();
            for (const Image* image : own_images(node)) seen.images.insert(image);
        });
        figures_ = std::move(figures_now);
    }

    static std::string describe(const std::vector<Rasterised>& made, const std::vector<const Node*>& owners) {
        std::vector<Rasterised> largest = made;
        std::ranges::sort(largest, std::greater{},
                          [](const Rasterised& raster) { return raster.pixels.w * raster.pixels.h; });
        std::string said;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, largest.size()); ++i) {
            const std::size_t item = largest[i].item;
            const std::string whose = largest[i].ahead       ? std::string{"ahead of need"}
                                      : item < owners.size() ? tefo::describe(*owners[item])
                                                             : std::string{"?"};
            said +=
                fmt::format("{}{:.0f}x{:.0f} {}", i == 0 ? "" : "; ", largest[i].pixels.w, largest[i].pixels.h, whose);
        }
        return said;
    }

    Player& player_;
    std::function<std::vector<Rasterised>(const DrawList&, const DrawList&)> rasterise_ = make_dry_run();
    Frame frame_;
    std::optional<SceneLabel> last_scene_;
    /// Those on the stage in the last frame.
    std::map<const Node*, Seen> figures_;
    Acquaintances made_;
    Acquaintances shown_;
};

/// Every frame of one whole game, played for each run of the benchmark.
std::vector<FrameRecord> record_a_game(benchmark::State& state) {
    std::vector<FrameRecord> frames;
    for ([[maybe_unused]] const auto run : state) {
        Newcomer newcomer;
        FrameWatch watch{newcomer.player};
        play_game(newcomer.player, {});
        frames = std::move(watch.frames);
    }
    return frames;
}

/// Plays route 1 twice at sixty frames a second, and prints each scene's own work and its slowest frames, and what
/// each frame over 16 ms brought.
void every_frame_of_a_game(benchmark::State& state) {
    const std::vector<FrameRecord> frames = record_a_game(state);
    struct Figures {
        double own_work = 0;
        int frames = 0;
        double arriving = 0;
        double slowest_later = 0;
        int later_over_16 = 0;
        int firsts = 0;
        double slowest_first = 0;
    };
    std::map<SceneLabel, Figures> scenes;
    for (const FrameRecord& frame : frames) {
        Figures& of = scenes[frame.scene];
        if (frame.speech || frame.pose) {
            ++of.firsts;
            of.slowest_first = std::max(of.slowest_first, frame.total());
        }
        if (frame.arriving) {
            of.arriving = std::max(of.arriving, frame.total());
            continue;
        }
        of.own_work += frame.own_work();
        ++of.frames;
        of.slowest_later = std::max(of.slowest_later, frame.total());
        of.later_over_16 += frame.total() > 16 ? 1 : 0;
    }
    fmt::print(
        "scene      own work ms   arriving ms   slowest later ms   later frames over 16 ms   "
        "slowest first line or pose ms\n");
    for (const auto& [label, of] : scenes) {
        fmt::print("{:10} {:11.3f} {:13.0f} {:18.0f} {:16} of {:<7} {:12.0f} of {}\n", to_text(label),
                   of.own_work / of.frames, of.arriving, of.slowest_later, of.later_over_16, of.frames,
                   of.slowest_first, of.firsts);
    }
    fmt::print("\nframes over 16 ms: ms (game's work + listing + rasterising), new rasters, and the largest\n");
    int over = 0;
    for (const FrameRecord& frame : frames) {
        if (frame.total() <= 16) continue;
        ++over;
        fmt::print("{:8} {:4} {:14} {:4.0f} ({:.1f}+{:.1f}+{:.0f}) {:3} {:5.2f} Mpx{}{}{}  {}\n", to_text(frame.scene),
                   frame.frame, frame.label, frame.total(), frame.work, frame.listing, frame.rasterising,
                   frame.new_rasters, frame.new_pixels / 1e6, frame.arriving ? " arriving" : "",
                   frame.speech ? " speech" : "", frame.pose ? " pose" : "", frame.brings);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["over_16_ms"] = over;
    state.counters["slowest_ms"] =
        std::ranges::max(frames, {}, [](const FrameRecord& frame) { return frame.total(); }).total();
}
BENCHMARK(every_frame_of_a_game)->Unit(benchmark::kSecond)->Iterations(1);

/// The frames of a whole game in which a bubble or a line of the stall talk first shows, or someone on the stage
/// first takes a pose or a face: the slowest of them, in all and at the stalls, and those over 16 ms.
void first_poses_and_bubbles_of_a_game(benchmark::State& state) {
    const std::vector<FrameRecord> frames = record_a_game(state);
    double slowest = 0;
    double slowest_at_stalls = 0;
    int firsts = 0;
    int at_stalls = 0;
    int over = 0;
    for (const FrameRecord& frame : frames) {
        if ((!frame.speech && !frame.pose) || frame.arriving) continue;
        ++firsts;
        slowest = std::max(slowest, frame.total());
        if (frame.scene == SceneLabel::p1_12_1) {
            ++at_stalls;
            slowest_at_stalls = std::max(slowest_at_stalls, frame.total());
        }
        if (frame.total() <= 16 && std::getenv("TEFO_BENCH_ALL") == nullptr) continue;
        over += frame.total() > 16 ? 1 : 0;
        fmt::print("{:8} {:4} {:14} {:4.0f} ({:.1f}+{:.1f}+{:.0f}){}{}  {}\n", to_text(frame.scene), frame.frame,
                   frame.label, frame.total(), frame.work, frame.listing, frame.rasterising,
                   frame.speech ? " speech" : "", frame.pose ? " pose" : "", frame.brings);
    }
    state.counters["frames"] = firsts;
    state.counters["slowest_ms"] = slowest;
    state.counters["at_stalls"] = at_stalls;
    state.counters["slowest_at_stalls_ms"] = slowest_at_stalls;
    state.counters["over_16_ms"] = over;
}
BENCHMARK(first_poses_and_bubbles_of_a_game)->Unit(benchmark::kSecond)->Iterations(1);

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
            rasterise(frame.items, frame.upcoming);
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
            window.show(frame.items, frame.upcoming);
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

/// A player who has chosen the language, at the start of the game or of a scene of a saved one.
class Returning {
public:
    explicit Returning(std::optional<SceneLabel> label, const SaveValues& record = {}) {
        write_language(options_, "en");
        if (label) write_save(options_, *label, record);
        player.emplace(options_);
        if (label && !player->off().continue_game(1)) throw std::runtime_error{"the save file was refused"};
    }
    Returning(const Returning&) = delete;
    Returning& operator=(const Returning&) = delete;
    ~Returning() {
        player.reset();
        std::filesystem::remove_all(options_.home);
    }

private:
    Driver::Options options_{std::filesystem::temp_directory_path() / fmt::format("tefo-bench-rest-{}", getpid())};

public:
    std::optional<Player> player;
};

/// Shows the stage in the window in real time, as the game does while no one touches it: each frame when what
/// moves by itself wants it, or sooner while the window asks to be drawn again. Gives the share of a core that this
/// takes over all threads, and the frames a second shown.
struct Rest {
    double percent_of_a_core = 0;
    double frames_a_second = 0;
};

Rest rest_in(Window& window, Stage& stage, std::int64_t for_ms) {
    constexpr Duration kSoonest = 16_ms;
    Frame frame;
    DrawList shown;
    int frames = 0;
    const std::clock_t began_cpu = std::clock();
    const std::int64_t began = window.elapsed_ms();
    std::int64_t last = began;
    while (window.elapsed_ms() < began + for_ms) {
        stage.paint(frame);
        if (frame.items != shown || window.wants_redraw()) ++frames;
        window.show(frame.items, frame.upcoming);
        shown = frame.items;
        std::optional<Duration> wait = frame.stale_after;
        if (window.wants_redraw() || stage.clock().is_tweening()) wait = std::min(wait.value_or(kSoonest), kSoonest);
        if (const auto due = stage.clock().next_due())
            wait = std::min(wait.value_or(*due), std::max(*due - stage.clock().now(), kSoonest));
        const std::int64_t until = std::min(began + for_ms, last + (wait ? wait->milliseconds() + 1 : for_ms));
        window.wait_for_input(static_cast<int>(std::max<std::int64_t>(0, until - window.elapsed_ms())));
        const std::int64_t now = window.elapsed_ms();
        stage.advance(milliseconds(now - last));
        last = now;
    }
    const double seconds = static_cast<double>(window.elapsed_ms() - began) / 1000;
    return {100 * static_cast<double>(std::clock() - began_cpu) / CLOCKS_PER_SEC / seconds, frames / seconds};
}

/// A screen to be left alone.
struct ScreenAtRest {
    std::string name;
    /// The scene of a saved game that it is in, or none for the start of the game.
    std::optional<SceneLabel> scene;
    /// What the player does to come to it; nothing for a picture alone on the stage, where nothing moves.
    std::function<void(Player&)> reach;
};

/// Needs a display. The share of a core that a screen at rest takes, and the frames a second that it keeps, each
/// left alone once it has come to rest.
void at_rest_in_the_window(benchmark::State& state, const ScreenAtRest& screen) {
    constexpr std::int64_t kSettleMs = 3000;
    constexpr std::int64_t kRestMs = 10'000;
    set_art_folder(usual_setup(false, 0).assets + "/art");
    Returning game{screen.scene};
    Stage still;
    still.top().place<Picture>("", {}, "backgrounds/farmyard");
    if (screen.reach) screen.reach(*game.player);
    Stage& stage = screen.reach ? game.player->stage() : still;
    Window window{true};
    rest_in(window, stage, kSettleMs);
    for ([[maybe_unused]] const auto run : state) {
        const Rest rest = rest_in(window, stage, kRestMs);
        state.counters["percent_of_a_core"] = rest.percent_of_a_core;
        state.counters["frames_a_second"] = rest.frames_a_second;
    }
}

void register_screens_at_rest() {
    const std::vector<ScreenAtRest> screens{
        {"picture", {}, {}},
        {"title", {}, [](Player& player) { player.wait(4000_ms); }},
        {"homestead_talk", SceneLabel::p1_10_1, [](Player& player) { player.wait(4000_ms); }},
        {"market_street", SceneLabel::p1_12_1,
         [](Player& player) {
             player.tap("main.ok_btn");
             player.wait(4000_ms);
         }},
    };
    for (const ScreenAtRest& screen : screens) {
        benchmark::RegisterBenchmark(("at_rest_in_the_window/" + screen.name).c_str(),
                                     [screen](benchmark::State& state) { at_rest_in_the_window(state, screen); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
}

}  // namespace
}  // namespace tefo

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        benchmark::RegisterBenchmark("memory_in_the_window", tefo::memory_in_the_window)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        tefo::register_screens_at_rest();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
