/*
 * Reads commands from standard input and answers each line with one line of JSON, all on a single
 * driver that lives until the game quits or the input ends. answer picks the command and throws
 * std::invalid_argument to refuse it; run turns that into an error reply and reads on. Most
 * commands only act and say so, and a look is needed to see what came of them.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/saved_fields.h"
#include "platform/log.h"
#include "playtest/driver.h"

namespace tefo {
namespace {

using Json = nlohmann::ordered_json;
using Kind = InputEvent::Kind;

template <class Value>
Json json_of(const Value& value) {
    // The order of the branches matters: floating types are arithmetic too, and a string could
    // also be walked as a list. What is left is taken as a range, so a list of lists becomes
    // nested arrays.
    if constexpr (std::is_floating_point_v<Value>) {
        constexpr double kLargestExact = 1e15;
        // 3.0 is written as 3 and 2.5 stays as it is. The limit also keeps the cast within 64
        // bits; an infinity fails it and is passed on as a double.
        const bool whole = value == std::trunc(value) && std::abs(value) < kLargestExact;
        return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
    } else if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>) {
        return value;
    } else {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(json_of(element));
        return list;
    }
}

Json state_of(GameCore& core) {
    Json state;
    for_each_saved_field(core.state,
                         [&](std::string_view name, const auto& field) { state[std::string{name}] = json_of(field); });
    state["language_mode"] = language_code(core.language_mode);
    state["motivation_skill"] = json_of(core.skills.motivation_skill);
    state["management_skill"] = json_of(core.skills.management_skill);
    state["cultivation_skill"] = json_of(core.skills.cultivation_skill);
    return state;
}

// Looking changes what the next look tells: cues, opened addresses and errors are taken out as
// they are reported, so each turns up in one reply only.
Json look(Driver& driver) {
    Json targets = Json::array();
    for (const Target& target : driver.targets()) {
        targets.push_back({{"path", target.path},
                           {"x", std::lround(target.at.x)},
                           {"y", std::lround(target.at.y)},
                           {"w", std::lround(target.size.w)},
                           {"h", std::lround(target.size.h)}});
    }
    Json texts = Json::array();
    for (const ShownText& text : driver.texts()) {
        texts.push_back(
            {{"path", text.path}, {"text", text.text}, {"size", std::lround(text.size)}, {"fits", text.fits}});
    }
    const Clip& scene = driver.off().main.scene();
    return {{"time_ms", scene.now().milliseconds()},
            {"scene", to_text(driver.scene())},
            {"frame", scene.frame()},
            {"label", scene.label()},
            {"waiting", driver.waiting()},
            {"game_over", driver.game_over()},
            {"targets", targets},
            {"texts", texts},
            {"cues", driver.take_cues()},
            {"opened", driver.take_opened()},
            {"errors", log::take_errors()},
            {"state", state_of(driver.off().core)}};
}

// Takes one number off the stream, so calls in a row read the words in order. The limit lets
// continue_slot cast to int without overflow.
double number_from(std::istream& words) {
    constexpr double kLargest = 1e9;
    double number = 0;
    if (!(words >> number) || std::abs(number) > kLargest) throw std::invalid_argument{"expected a number"};
    return number;
}

Point point_from(std::istream& words) {
    const double x = number_from(words);
    return {x, number_from(words)};
}

void continue_slot(Driver& driver, double slot) {
    if (driver.scene() != SceneLabel::p0_0) throw std::invalid_argument{"continue works only on the title"};
    if (!driver.off().continue_game(static_cast<int>(slot)))
        throw std::invalid_argument{"that slot cannot be continued"};
}

// rest is everything after the first blank, untouched, so typed text and file names keep their
// inner spaces. Commands that need numbers read the same rest through words.
Json answer(Driver& driver, const std::string& line) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    std::istringstream words{rest};

    if (command == "look") return look(driver);
    if (command == "wait") {
        const double ms = number_from(words);
        if (ms < 0) throw std::invalid_argument{"time runs only forwards"};
        driver.wait(seconds(ms / 1000));
    } else if (command == "tap") {
        driver.tap(point_from(words));
    } else if (command == "press" || command == "move" || command == "release") {
        driver.send({command == "press"  ? Kind::press
                     : command == "move" ? Kind::move
                                         : Kind::release,
                     point_from(words)});
    } else if (command == "type") {
        driver.type(rest);
    } else if (command == "key" && (rest == "ctrl" || rest == "backspace")) {
        driver.send({rest == "ctrl" ? Kind::control_key : Kind::backspace});
    } else if (command == "continue") {
        continue_slot(driver, number_from(words));
    } else if (command == "shot") {
        if (!driver.shot(rest)) throw std::invalid_argument{"cannot write " + rest};
    } else {
        throw std::invalid_argument{"unknown command: " + line};
    }
    return {{"ok", true}};
}

int run(int argc, char** argv) {
    CLI::App app{"Plays Tefo without a window: one command a line in, one line of JSON out. See docs/playtest.md."};
    Driver::Options options;
    std::string device = "desktop";
    app.add_option("--home", options.home, "The folder for the player's files")->required();
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--data", options.data, "The folder whose xml/ and pict/ are read");
    app.add_option("--device", device)->check(CLI::IsMember({"desktop", "phone"}));
    // On bad arguments or a call for help this macro returns from run, so no driver is built.
    CLI11_PARSE(app, argc, argv);
    options.phone = device == "phone";

    Driver driver{options};
    // Quitting is checked before reading, or the loop would wait for one more line after the game
    // has ended.
    for (std::string line; !driver.has_quit() && std::getline(std::cin, line);) {
        Json reply;
        try {
            reply = answer(driver, line);
        } catch (const std::invalid_argument& refusal) {
            reply = {{"error", refusal.what()}};
        }
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw, and an
        // unknown command is echoed in its error. The flush lets a caller on a pipe read the reply
        // before it sends the next line.
        std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace
}  // namespace tefo

int main(int argc, char** argv) {
    return tefo::log::run_program(tefo::run, argc, argv);
}
