// Draws pictures to review, through the game's own drawing code: the cast, the shared parts and every screen.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <set>

#include "core/timeline/title_card.h"
#include "platform/log.h"
#include "platform/snapshot.h"
#include "playtest/roads.h"
#include "scenes/opening/introduction/hen.h"
#include "ui/dog.h"
#include "ui/figure.h"
#include "ui/meter_face.h"
#include "ui/money_meter.h"
#include "ui/motivation_meter.h"
#include "ui/owned_inputs.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

namespace fs = std::filesystem;

/// A page of captioned cells over the game, saved whenever it is full.
class Sheet {
public:
    Sheet(Driver& driver, fs::path name, int columns, int rows)
        : driver_{driver}, name_{std::move(name)}, columns_{columns}, rows_{rows} {}
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() { save(); }

    /// The cell's origin is the middle of its foot.
    Node& add_cell(const std::string& caption) {
        if (cells_ == columns_ * rows_) save();
        if (!page_) page_ = driver_.off().place<Box>("sheet", {}, kStage.size(), BoxStyle{{0xDDF0F0}});
        const Size size{kStage.w / columns_, kStage.h / rows_};
        const int row = cells_ / columns_;
        Node& cell = page_->place("", {(cells_++ % columns_ + 0.5) * size.w, (row + 1) * size.h - 44});
        cell.place<Text>("", {-size.w / 2, 8}, Size{size.w, 34}, caption, TextStyle{.size = 22});
        return cell;
    }

private:
    void save() {
        if (!page_) return;
        driver_.wait(500_ms);
        driver_.shot(fmt::format("{}-{}.png", name_.string(), ++pages_));
        page_->remove();
        cells_ = 0;
    }

    Driver& driver_;
    fs::path name_;
    int columns_;
    int rows_;
    Weak<Node> page_;
    int cells_ = 0;
    int pages_ = 0;
};

std::set<std::string> cast_names() {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator{art_folder() + "/cast"}) {
        if (file.path().extension() == ".svg") names.insert(file.path().stem());
    }
    // Not figures: the faces are parts of them, and the dog and the hen are animals with clips of their own.
    names.erase("faces");
    names.erase("dog");
    names.erase("hen");
    return names;
}

void draw_cast(Driver& driver, const fs::path& out) {
    constexpr std::array kPoses{"taiki", "pose0", "pose1", "pose1b", "pose2", "pose3", "pose4",       "pose5",
                                "pose6", "pose7", "pose8", "pose9",  "idea",  "ura",   "hand-raised", "walk"};
    {
        Sheet sheet{driver, out / "cast", 8, 2};
        std::size_t number = 0;
        for (const std::string& who : cast_names()) {
            sheet.add_cell(who).place<Figure>("", {}, who, Facing::right, 0.72).pose(kPoses.at(number++ % 2 * 7));
        }
    }
    for (const char* who : {"young-man", "woman", "child-2"}) {
        Sheet sheet{driver, out / fmt::format("poses-{}", who), 8, 2};
        for (const char* pose : kPoses) sheet.add_cell(pose).place<Figure>("", {}, who, Facing::right, 0.68).pose(pose);
    }
    Sheet sheet{driver, out / "faces", 7, 3};
    for (const char* who : {"young-man", "young-woman", "old-man"}) {
        for (int number = 1; number < 14; number += 2) {
            const std::string face = fmt::format("f{}", number);
            Node& portrait = sheet.add_cell(face).place("");
            portrait.mask = Rect{-135, -310, 270, 310};
            portrait.place<Figure>("", {0, 620}, who, Facing::right, 1.4).face(face);
        }
    }
}

void draw_parts(Driver& driver, const fs::path& out) {
    {
        Sheet sheet{driver, out / "cards", 4, 3};
        for (const auto& file : std::set<fs::path>{fs::directory_iterator{art_folder() + "/cards"}, {}}) {
            TitleCard& card = sheet.add_cell(file.stem()).place<TitleCard>("", {-230, -260});
            card.choose(file.stem().string());
            card.set({.scale = 0.24, .visible = true});
        }
    }
    {
        Sheet sheet{driver, out / "moods-and-animals", 7, 3};
        for (const char* mood :
             {"me", "look", "nom0", "nom1", "kurukuru", "smile0", "smile1", "smile2", "shock0", "sad0", "sad1"}) {
            sheet.add_cell(mood).place<MeterFace>("", {0, -120}).go_to(mood);
        }
        for (const char* idle : {"r0", "r1", "r2", "r2b", "r3", "r4", "kaiten"}) {
            sheet.add_cell(idle).place<Dog>("").go_to(idle);
        }
        sheet.add_cell("hen").place<Hen>("", Point{}, Facing::right);
    }
    GameState& game = driver.off().core.state;
    game.bak_motivation_skill = 7;
    game.money = 116;
    game.use_vegetable = {kTomato, kKale};
    game.seed_shop = {0, 1, 1, 0, 1, 1};
    constexpr Point kCorner{-148, -560};
    Sheet sheet{driver, out / "meters", 6, 1};
    for (const char* label : {"taiki", "in"}) sheet.add_cell(label).place<MotivationMeter>("", kCorner).go_to(label);
    for (const char* label : {"taiki", "on2", "over2"})
        sheet.add_cell(label).place<MoneyMeter>("", kCorner).go_to(label);
    Node& farm = sheet.add_cell("plate and inputs");
    farm.place<TypePlate>("", kCorner);
    farm.place<OwnedInputs>("", kCorner + OwnedInputs::kCorner - TypePlate::kCorner);
}

/// Lays frames out nine to a page.
class ScreenSheet {
public:
    explicit ScreenSheet(fs::path name) : name_{std::move(name)} {}

    void add(const Stage& stage) {
        constexpr int kAcross = 3;
        constexpr double kScale = 0.99 / kAcross;
        const int row = cells_ / kAcross;
        const Point corner{kStage.w / kAcross * (cells_ % kAcross), kStage.h / kAcross * row};
        const Transform into_cell = Transform::shift(corner) * Transform::scaling(kScale, kScale);
        Frame frame;
        stage.paint(frame);
        for (const DrawItem& item : frame.items) {
            page_.push_back({item.image, into_cell * item.transform, item.tint, into_cell(item.clip)});
        }
        if (++cells_ == kAcross * kAcross) save();
    }

    void save() {
        if (cells_ > 0) save_snapshot(page_, fmt::format("{}-{:02}.png", name_.string(), ++pages_));
        page_.clear();
        cells_ = 0;
    }

private:
    fs::path name_;
    DrawList page_;
    int cells_ = 0;
    int pages_ = 0;
};

/// Lets what fades, slides or waits a moment to come in arrive before the screen is drawn, as a player would see it.
/// What throbs or drifts for ever is not waited for, nor anything that takes longer than two seconds.
void settle(Player& player) {
    constexpr Duration kLongest = 2000_ms;
    const Clock& clock = player.stage().clock();
    const Duration limit = clock.now() + kLongest;
    for (auto end = clock.settles_at(); end && *end <= limit; end = clock.settles_at()) {
        player.wait(*end - clock.now() + 1_ms);
    }
}

/// What a scene adds a moment after it offers its next step, such as a comment coming up on a board, is waited for
/// too: until the words shown have stayed the same for a second, or for three seconds at most.
void let_words_come(Player& player) {
    constexpr Duration kStep = 250_ms;
    constexpr Duration kSteady = 1000_ms;
    constexpr Duration kLongest = 3000_ms;
    const auto words = [&player] {
        std::vector<std::string> shown;
        for (const ShownText& text : player.texts()) shown.push_back(text.text);
        return shown;
    };
    std::vector<std::string> shown = words();
    for (Duration steady{}, waited{}; steady < kSteady && waited < kLongest; waited = waited + kStep) {
        player.wait(kStep);
        std::vector<std::string> now = words();
        steady = now == shown ? steady + kStep : Duration{};
        shown = std::move(now);
    }
    settle(player);
}

/// Plays a game on each route, and shows each scene once: at every look, or `most` times spread over it.
void draw_screens(const fs::path& out, const std::string& language, int most) {
    ScreenSheet sheet{out / ("screens-" + language)};
    std::set<SceneLabel> seen;
    for (int route = 1; route <= 4; ++route) {
        const Plan plan{.language = language, .farmers_type = route, .routes = {route, route}};
        // Once to count the looks, and again to take its share of them.
        std::map<SceneLabel, int> looks;
        for (const bool counting : {true, false}) {
            fs::remove_all(out / "home");
            Player player{{out / "home"}};
            std::map<SceneLabel, int> so_far;
            player.on_look = [&] {
                // In both rounds, so that the second plays as the first did.
                settle(player);
                const SceneLabel label = player.scene();
                const int number = (counting ? looks : so_far)[label]++;
                const int every = (looks[label] + most - 1) / most;
                if (!counting && !seen.contains(label) && number % every == every / 2) {
                    let_words_come(player);
                    sheet.add(player.stage());
                }
            };
            play_game(player, plan);
        }
        for (const auto& [label, count] : looks) seen.insert(label);
    }
    sheet.save();
    fs::remove_all(out / "home");
}

int run(int argc, char** argv) {
    CLI::App app{"Draws contact sheets of the cast and the shared parts, or of every screen in one language."};
    fs::path out;
    std::string what;
    int most = 3;
    app.add_option("what", what, "cast, or a language")
        ->required()
        ->check(CLI::IsMember({"cast", "en", "fr", "jp", "sp"}));
    app.add_option("folder", out, "Where the sheets go")->required();
    app.add_option("--most", most, "Pictures of each scene")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    fs::create_directories(out);
    if (what == "cast") {
        Driver driver{{out / "home"}};
        draw_cast(driver, out);
        draw_parts(driver, out);
    } else {
        draw_screens(out, what, most);
    }
    return log::take_errors().empty() ? 0 : 1;
}

}  // namespace
}  // namespace tefo

int main(int argc, char** argv) {
    return tefo::log::run_program(tefo::run, argc, argv);
}
