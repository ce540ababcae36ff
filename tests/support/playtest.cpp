#include "support/playtest.h"

#include <fmt/format.h>

#include <cstdlib>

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

void Playtest::check_look() {
    // Painting finds the pictures that are missing.
    Frame frame;
    stage().paint(frame);
    for (const ShownText& shown : texts()) {
        EXPECT_TRUE(shown.fits) << to_text(scene()) << ' ' << shown.path << (shown.covered ? " is covered: " : " does not fit: ") << shown.text;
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

}  // namespace tefo
