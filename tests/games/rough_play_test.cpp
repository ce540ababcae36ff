/*
 * Puts the game through rough treatment and checks that play can still go on: random play, leaving
 * and resuming in scene after scene, damaged files, and a process killed while it saves. Seeds
 * come from test parameters and loop counters, so that a failing game can be played again. The
 * watch that tells when play goes round in circles has a test of its own, on made-up rounds of
 * scenes.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <set>

#include "platform/log.h"
#include "playtest/random_player.h"
#include "support/playtest.h"

namespace tefo {
namespace {

namespace fs = std::filesystem;

constexpr auto kSaveFile = "documents/tefo/tefo_game.txt";

class RandomPlayer : public testing::TestWithParam<int> {};

/// For a longer run, set TEFO_RANDOM_GAMES to the number of games for each of these eight.
TEST_P(RandomPlayer, AlwaysHasAWayOnAndMeetsNoError) {
    const char* asked = std::getenv("TEFO_RANDOM_GAMES");
    const int games = asked == nullptr ? 1 : std::stoi(asked);
    for (int number = 0; number < games; ++number) {
        // Parameters run from 1 to 8, so a step of 8 gives each instance seeds of its own:
        // parameter 3 plays 3, 11, 19 and so on. The step must match the number of instances.
        const std::uint64_t seed = GetParam() + 8 * number;
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // The cycles of 4 and 3 share no factor, so twelve seeds in a row pair every language with
        // both phone settings.
        Playtest play{{.language = kLanguageWords.at(seed % 4), .phone = seed % 3 == 0, .seed = seed}};
        EXPECT_EQ(play_at_random(play, seed).stuck_at, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(1, 9));

TEST(LoopWatch, TellsALoopAcrossScenesButNotLeavingByTheTitle) {
    using enum SceneLabel;
    struct Case {
        std::vector<SceneLabel> round;
        bool loop;
    };
    // The damaged record that once offered only the field training, for ever, went round two scenes.
    const std::vector<Case> cases{{{p1_14_1, p1_7_1}, true},
                                  {{p1_14_1, p1_7_1, p1_6_1}, true},
                                  {{p1_14_1, p0_0}, false},
                                  {{p1_14_1, p1_14_1}, false}};
    for (const Case& test : cases) {
        LoopWatch watch;
        std::optional<std::string> told;
        SceneLabel from = p0_0;
        // Goes round kMostArrivals + 2 times, so that every scene of the round is reached more
        // often than the limit before the watch is judged silent.
        for (int turn = 0; turn <= LoopWatch::kMostArrivals + 1 && !told; ++turn) {
            for (const SceneLabel at : test.round) {
                // Keeps the first answer, which a later arrival in the same round could otherwise
                // replace with nothing.
                if (!told) told = watch.arrive(from, at);
                from = at;
            }
        }
        EXPECT_EQ(told.has_value(), test.loop) << told.value_or("") << " in a round of " << test.round.size();
    }
}

class SavedOnRoute : public testing::TestWithParam<int> {};

TEST_P(SavedOnRoute, AGameLeftInEverySceneContinuesThereAndCanBeFinished) {
    const Plan plan{.farmers_type = GetParam(), .routes = {GetParam(), GetParam()}};
    Playtest play;
    std::set<std::pair<SceneLabel, int>> left;
    while (play.game().shuukai < 4 && !play.game_over()) {
        const SceneLabel label = play.scene();
        // Relies on the order of SceneLabel to pass over the opening scenes. A scene is left once
        // in each shuukai; without that, p1_9_4, which resumes at p1_9_1, could be left and sent
        // back for ever.
        if (label > SceneLabel::p0_3 && left.emplace(label, play.game().shuukai).second) {
            // Often while the transition is still under way.
            play.wait(700_ms);
            play.tap("end_btn");
            ASSERT_EQ(play.scene(), SceneLabel::p0_0);
            // Gives anything still pending from the scene just left the time to show itself by
            // moving the game off the title.
            play.watch(5000_ms);
            ASSERT_EQ(play.scene(), SceneLabel::p0_0) << "after leaving " << to_text(label);
            ASSERT_TRUE(play.off().continue_game(1)) << to_text(label);
            ASSERT_EQ(play.scene(), label == SceneLabel::p1_9_4 ? SceneLabel::p1_9_1 : label);
        }
        play_scene(play, plan);
    }
    EXPECT_EQ(play.scene(), SceneLabel::credit);
}

INSTANTIATE_TEST_SUITE_P(Routes, SavedOnRoute, testing::Range(1, 5));

/// Cuts the text short, flips bytes, or puts wild values in place of numbers.
std::string damaged(std::string text, Random& random) {
    // Reads the size anew at each call, since replacements change the length. The text must not be
    // empty.
    const auto somewhere = [&] { return static_cast<std::size_t>(random.below(static_cast<int>(text.size()))); };
    // One way in six cuts the text, one changes 1 to 3 bytes, and the other four make 1 to 30
    // tries at replacing a number.
    const int way = random.below(6);
    if (way == 0) return text.substr(0, somewhere());
    for (int count = 1 + random.below(way == 1 ? 3 : 30); count > 0; --count) {
        if (way == 1) {
            text[somewhere()] = static_cast<char>(random.below(256));
            continue;
        }
        constexpr std::array kWild{"0", "-1", "99", "1e308", "-1e308", "NaN", "", "2147483648", "0.0001", "7"};
        // Takes the first number after a tag: in "<a>12,5</a>" the run of number characters ends
        // at the second "<", the comma ends the first number, and "99" gives "<a>99,5</a>".
        const std::size_t tag = text.find('>', somewhere());
        const std::size_t from = tag == std::string::npos ? tag : text.find_first_not_of("0123456789.,-", tag + 1);
        // A try that finds no tag, or no number right after it, is used up without a change, so a
        // text without tags comes back as it was.
        if (from == std::string::npos || from == tag + 1) continue;
        const std::size_t to = std::min(from, text.find(',', tag));
        text.replace(tag + 1, to - tag - 1, kWild.at(random.below(kWild.size())));
    }
    return text;
}

class DamagedFiles : public testing::TestWithParam<int> {};

// Collects a save after each scene of a sound game, then starts rounds from one picked at random.
// Even rounds keep the save whole and may damage the data files; odd rounds damage the save alone.
// The ranking and language files go through damage in both.
TEST_P(DamagedFiles, NeverCrashTheGameOrTrapThePlayer) {
    Random random{static_cast<std::uint64_t>(GetParam())};
    std::vector<std::string> saves;
    Playtest sound;
    const Plan plan{.routes = {GetParam(), 1}};
    while (sound.game().shuukai < 4 && !sound.game_over()) {
        play_scene(sound, plan);
        sound.off().core.save_game_data(sound.scene());
        if (sound.home.holds(kSaveFile)) saves.push_back(sound.home.read(kSaveFile));
    }

    const char* asked = std::getenv("TEFO_DAMAGED_GAMES");
    for (int round = asked == nullptr ? 6 : std::stoi(asked); round > 0; --round) {
        const TempDir home;
        const std::string& save = saves.at(random.below(static_cast<int>(saves.size())));
        const bool damages_data = round % 2 == 0;
        home.write(kSaveFile, damages_data ? save : damaged(save, random));
        home.write("storage/tefo/tefo_ranking.txt", damaged(save, random));
        home.write("documents/tefo/language_mode.txt", damaged("en", random));
        fs::create_directory_symlink(TEFO_SOURCE_DIR "/pict", home / "pict");
        // The data files are copied, not linked as the pictures are, because the loop below writes
        // over them.
        fs::copy(TEFO_SOURCE_DIR "/xml", home / "xml");
        for (const char* name : {"xml/tefo.xml", "xml/vegetable.xml", "xml/quiz.xml", "xml/sales.xml"}) {
            if (damages_data && random.below(2) == 0) home.write(name, damaged(home.read(name), random));
        }
        try {
            Player player{{home.path(), 1, home.path()}};
            // The result is left unchecked, since a damaged save may be refused; random play goes
            // on from wherever the player then stands.
            player.off().continue_game(1);
            EXPECT_EQ(play_at_random(player, round).stuck_at, "") << "round " << round;
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("tefo.xml"));
        }
        log::take_errors();
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, DamagedFiles, testing::Range(1, 5));

// Fills twenty slots, then forks children that save without pause and kills each after less than 8
// milliseconds, so that the kill falls at varying points of a save. The child has its own copy of
// the core but shares the folder on disk.
TEST(Saving, KillingTheGameInTheMiddleNeverLosesASlot) {
    const TempDir home;
    Random random{1};
    // Each call builds a new core over the same folder, so the count checked after a kill comes
    // from the files and not from the memory of the first core.
    const auto open = [&] {
        auto core = std::make_unique<GameCore>(Folders{TEFO_SOURCE_DIR, home.path(), home.path()}, random);
        core->init_tefo();
        return core;
    };
    const auto core = open();
    for (int slot = 0; slot < 20; ++slot) {
        core->new_game();
        core->state.farmers_name = fmt::format("Farmer {}", slot);
        core->save_game_data(SceneLabel::p0_5);
    }
    for (int kills = 0; kills < 40; ++kills) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;) core->save_game_data(SceneLabel::p0_5);  // until the parent kills it
        }
        // Must come before the kill: a failed fork returns -1, and kill with -1 signals every
        // process it is allowed to reach.
        ASSERT_GT(child, 0);
        usleep(random.below(8000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing is writing when the folder is opened
        // again.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(open()->game_count(), 20);
    }
}

}  // namespace
}  // namespace tefo
