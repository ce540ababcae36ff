#include "support/playtest.h"

#include <fmt/format.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ranges>
#include <regex>

#include "platform/log.h"

namespace tefo {

TestHome::TestHome(const Start& start, std::optional<SceneLabel> label, const SaveValues& record)
    : options{home.path(), start.seed, start.data, start.phone} {
    log::take_errors();
    if (!start.language.empty()) write_language(options, start.language);
    if (label) write_save(options, *label, record);
}

Playtest::Playtest(const Start& start) : TestHome{start, {}, {}}, Player{options}, language_{start.language} {
    on_look = [this] { check_look(); };
}

Playtest::Playtest(SceneLabel label, const SaveValues& record, const Start& start)
    : TestHome{start, label, record}, Player{options}, language_{start.language} {
    on_look = [this] { check_look(); };
    if (!off().continue_game(1)) throw std::runtime_error{"the hand-written save file was refused"};
}

Playtest::~Playtest() {
    EXPECT_THAT(log::take_errors(), testing::IsEmpty());
}

namespace {

/// A short word left alone on a line before the last of words that take several lines, as "pero" between "Mucho
/// empuje," and "pocos ahorros." or "Que" over "me demander"; in Japanese, which has no spaces, a line of one or two
/// kana, as "もう" over "一度". A name broken in two, as "Watering / can", and a word on the last line are left to the
/// layout. A question's short first word at the end of a line, as "¿Qué" over "traerá esta temporada?", is one too.
/// Empty when there is none.
std::string lone_word(const std::vector<std::string>& lines) {
    constexpr std::size_t kShortOpening = 3;
    constexpr std::size_t kShortWord = 4;
    constexpr std::size_t kShortJapanese = 2;
    if (lines.size() < 2) return {};
    std::size_t words = 0;
    for (const std::string& line : lines) words += std::ranges::count(line, ' ') + 1;
    for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
        std::string line = lines[at];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        const std::size_t letters = count_characters(line);
        const bool japanese = !line.empty() && static_cast<unsigned char>(line[0]) >= 0xE3;
        // Kana, from ぁ to ヺ, are E3 81 81 to E3 83 BA in UTF-8.
        const bool kana =
            std::ranges::all_of(std::views::iota(std::size_t{0}, line.size() / 3), [&line](std::size_t letter) {
                return static_cast<unsigned char>(line[3 * letter]) == 0xE3 &&
                       static_cast<unsigned char>(line[3 * letter + 1]) <= 0x83;
            });
        const std::size_t short_word = japanese ? kShortJapanese : at == 0 ? kShortOpening : kShortWord;
        const bool alone = line.find(' ') == std::string::npos && (japanese ? kana : words >= 3);
        const bool has_letters = std::ranges::any_of(line, [](char letter) {
            return std::isalpha(static_cast<unsigned char>(letter)) != 0 || static_cast<unsigned char>(letter) >= 0x80;
        });
        if (alone && has_letters && letters > 0 && letters <= short_word) return lines[at];
        // Spanish opens a question or a cry with its mark: a short "¿Qué" or "¿Y" at a line's end is parted from it.
        std::string last = line.substr(line.rfind(' ') == std::string::npos ? 0 : line.rfind(' ') + 1);
        const bool opens = last.starts_with("¿") || last.starts_with("¡");
        if (opens && count_characters(last) <= kShortWord && last.find_first_of("?!,") == std::string::npos) {
            return last;
        }
    }
    return {};
}

}  // namespace

void Playtest::check_look() {
    // Painting finds the pictures that are missing.
    Frame frame;
    stage().paint(frame);
    // Five figures in a row are a number that was not written as the language writes it.
    static const std::regex kUngrouped{"[0-9]{5}"};
    for (const ShownText& shown : texts()) {
        EXPECT_TRUE(shown.fits) << to_text(scene()) << ' ' << shown.path
                                << (shown.covered ? " is covered: " : " does not fit: ") << shown.text;
        const std::string lone = lone_word(shown.lines);
        EXPECT_EQ(lone, "") << to_text(scene()) << ' ' << shown.path
                            << " leaves a word alone on a line: " << fmt::format("{}", fmt::join(shown.lines, " / "));
        EXPECT_FALSE(std::regex_search(shown.text, kUngrouped))
            << to_text(scene()) << ' ' << shown.path << " writes a number without its thousands: " << shown.text;
    }
    if (const char* folder = std::getenv("TEFO_SHOTS")) {
        static int shots = 0;
        std::filesystem::create_directories(folder);
        shot(fmt::format("{}/{:03}-{}-{}.png", folder, ++shots, language_, to_text(scene())));
    }
}

std::vector<Road> every_road() {
    std::vector<Road> roads{{{1, 1}, true}, {{1, 1}, false}};
    for (int first = 2; first <= 4; ++first) {
        for (int second = 1; second <= 4; ++second) roads.push_back({{first, second}});
    }
    return roads;
}

const Node* node_at(const Node& top, std::string_view path) {
    for (const auto& child : top.children()) {
        if (child->path() == path) return child.get();
        if (const Node* found = node_at(*child, path)) return found;
    }
    return nullptr;
}

Rect on_stage(const Node& top, std::string_view path) {
    const Node* node = node_at(top, path);
    return node ? node->to_stage()(node->bounds()) : Rect{};
}

}  // namespace tefo
