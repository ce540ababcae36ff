/*
 * Checks that a finished game enters the ranking in the right order and only once, even if a file
 * is damaged, a write fails, two cores share the files or the process is killed. Scores go in
 * through set_ranking and save_ranking_data, or from a saved slot through continue_game and
 * finish_game, which has both the save file and the ranking to write. Most results are read after
 * another init_tefo, so they show what is in the files and not what a core still has in memory.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "core/rules/score.h"
#include "core_fixture.h"

namespace tefo {
namespace {

using namespace testing;

class TopTen : public CoreTest {
protected:
    /// Ranks a game, and gives the names as a later start reads them.
    std::string finish(const std::string& name, int score) {
        state.farmers_name = name;
        core.set_ranking(score);
        core.save_ranking_data();
        core.init_tefo();
        std::string names;
        // With names of one letter, the string shows the order: \"ba\" means that b leads.
        for (const RankingEntry& entry : core.ranking.entries()) names += entry.farmers_name;
        return names;
    }
};

// Sorted as text, 900 would come before 10000. Eight games with 500 fill the ten places, so k,
// with the same score but later, does not get in. With 501, l goes ahead of c and pushes out j.
TEST_F(TopTen, ScoresSortAsNumbersAndTheOlderStaysAhead) {
    EXPECT_EQ(finish("a", 900), "a");
    EXPECT_EQ(finish("b", 10000), "ba");
    for (const char* name : {"c", "d", "e", "f", "g", "h", "i", "j"}) finish(name, 500);
    EXPECT_EQ(finish("k", 500), "bacdefghij");
    EXPECT_EQ(finish("l", 501), "balcdefghi");
}

TEST_F(TopTen, TheFileHasTheFormatThatOtherCopiesRead) {
    // The spaces around the name must survive, the ampersand must be escaped, and a score of 0 is
    // still ranked.
    EXPECT_EQ(finish(" A&B ", 0), " A&B ");
    EXPECT_THAT(home.read(kRankingFile),
                MatchesRegex(R"(<xml>\s*<dt>\s*<no />\s*<datim>[0-9]+(/[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2}</datim>\s*)"
                             R"(<farmers_name> A&amp;B </farmers_name>\s*<farmers_type>1</farmers_type>\s*)"
                             R"(<score>0</score>\s*</dt>\s*</xml>\s*)"));
}

TEST_F(TopTen, AnUnreadableFileIsSetAside) {
    const std::string file = kRankingFile;
    // Writing a file below this path makes a folder of the ranking file's name. It is set aside
    // whole, with its content.
    home.write(file + "/inside", "a folder where the file should be");
    core.init_tefo();
    EXPECT_EQ(finish("a", 1), "a");
    EXPECT_TRUE(home.holds(file + ".damaged-1/inside"));
    EXPECT_THAT(core.take_file_notices(),
                ElementsAre(FileNotice{FileNotice::Kind::ranking_set_aside, home / (file + ".damaged-1")}));
}

TEST_F(TopTen, AFileDamagedBeforeTheGameIsRankedIsTold) {
    const std::string file = kRankingFile;
    EXPECT_EQ(finish("a", 1), "a");
    // The damage comes after the ranking was loaded, so only the save itself can discover it; no
    // restart follows before the notice is checked.
    home.write(file, "<xml><dt>");
    state.farmers_name = "b";
    core.set_ranking(2);
    EXPECT_TRUE(core.save_ranking_data());
    EXPECT_THAT(core.take_file_notices(),
                ElementsAre(FileNotice{FileNotice::Kind::ranking_set_aside, home / (file + ".damaged-1")}));
}

TEST_F(TopTen, ANamedPipeInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    const std::string file = kRankingFile;
    // Writing the file first creates the folders above it; it is then removed to make room for the
    // pipe. Opening a pipe for reading normally waits for a writer, so a careless read would hang
    // here.
    home.write(file, "");
    std::filesystem::remove(home / file);
    ASSERT_EQ(mkfifo((home / file).c_str(), 0600), 0);
    core.init_tefo();
    EXPECT_TRUE(std::filesystem::is_fifo(home / (file + ".damaged-1")));
    EXPECT_EQ(finish("a", 1), "a");
}

TEST_F(TopTen, TwoCopiesFinishingAtOnceAreBothRanked) {
    Random other_random{2};
    GameCore other{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, other_random};
    other.init_tefo();
    finish("a", 900);
    other.state.farmers_name = "b";
    other.set_ranking(1000);
    // This core loaded the ranking before a was ranked. Its save must add b to what the file holds
    // now, or a would be lost.
    other.save_ranking_data();
    EXPECT_EQ(finish("c", 800), "bac");
}

TEST_F(TopTen, AGameFinishedInTwoWindowsIsRankedOnce) {
    Random other_random{2};
    GameCore other{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, other_random};
    const auto at_its_result = [](const char* name) {
        return fmt::format(
            "<dt><farmers_name>{}</farmers_name><farmers_type>1</farmers_type><route_type>1</route_type>"
            "<label>credit</label><shuukai>3</shuukai><money>725</money></dt>",
            name);
    };
    home.write(kSaveFile, "<xml>" + at_its_result("Ada") + at_its_result("Bo") + "</xml>");
    core.init_tefo();
    other.init_tefo();
    const auto finish_in = [](GameCore& copy, int slot) {
        // A failed assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(copy.continue_game(slot), SceneLabel::credit);
        finish_game(copy, final_score(copy.state.money, 0));
    };
    // One finishes Ada while the other still shows her at her result; then both open Bo before either finishes.
    finish_in(core, 1);
    // The file already has Ada as finished, but this core still opens her at her result from what
    // it read earlier, and finishing her again must add nothing.
    finish_in(other, 1);
    ASSERT_EQ(core.continue_game(2), SceneLabel::credit);
    finish_in(other, 2);
    finish_game(core, final_score(state.money, 0));

    core.init_tefo();
    std::vector<std::string> ranked;
    for (const RankingEntry& entry : core.ranking.entries()) ranked.push_back(entry.farmers_name);
    // Both games have 725 money and so the same score, which leaves the older one ahead.
    EXPECT_THAT(ranked, ElementsAre("Ada", "Bo"));
}

/// Writes of more than 2000 bytes fail while it lives: the save file's, not the ranking's.
class SaveFileTooLarge {
public:
    // Members are initialised before this body runs, so SIGXFSZ is already ignored when the limit
    // takes hold. By default that signal would end the process instead of letting the write fail.
    SaveFileTooLarge() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. With the hard one unchanged, the destructor can raise it
        // again without special rights.
        const rlimit tight{2000, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~SaveFileTooLarge() { setrlimit(RLIMIT_FSIZE, &usual_); }
    // A copy would lift the limit when it is destroyed, while the first object still lives.
    SaveFileTooLarge(const SaveFileTooLarge&) = delete;
    SaveFileTooLarge& operator=(const SaveFileTooLarge&) = delete;

private:
    rlimit usual_{};
    decltype(std::signal(SIGXFSZ, SIG_IGN)) handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(TopTen, AFinishedGameIsRankedOnceWhicheverWriteFails) {
    std::optional<SaveFileTooLarge> limit;
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<void()>>> faults{
        {"the save", [&] { limit.emplace(); }, [&] { limit.reset(); }},
        {"the ranking", [&] { home.write("storage/tefo", "a file where the folder should be"); },
         [&] { std::filesystem::remove(home / "storage/tefo"); }},
        // The disk fills up between the two writes.
        {"the ranking, then the save",
         [&] {
             home.write("storage/tefo", "a file where the folder should be");
             // The failed ranking write itself sets the limit, so the save file can still be
             // written before that moment but not after it.
             core.on_write_failed = [&](PlayerFile /*file*/, const FileError& /*error*/) { limit.emplace(); };
         },
         [&] {
             core.on_write_failed = nullptr;
             limit.reset();
             std::filesystem::remove(home / "storage/tefo");
         }},
    };
    for (const auto& [what, start, mend] : faults) {
        // This also removes the ranking of the previous fault, so each fault starts with none.
        std::filesystem::remove_all(home / "storage");
        home.write(kSaveFile,
                   "<xml><dt><no>1</no><farmers_name>Ada</farmers_name><farmers_type>1</farmers_type>"
                   "<route_type>1</route_type><label>credit</label><shuukai>3</shuukai><money>725</money></dt></xml>");
        const auto finish_from_the_slot = [&] {
            // Starting again makes each run work from what the previous one left in the files.
            core.init_tefo();
            ASSERT_EQ(core.continue_game(1), SceneLabel::credit) << what;
            finish_game(core, final_score(state.money, 0));
        };
        start();
        for (int run = 0; run < 3; ++run) finish_from_the_slot();
        mend();
        EXPECT_THAT(log::take_errors(), SizeIs(3)) << what;
        // The first run after mending may still have to rank the game; the second must not rank it
        // again.
        for (int run = 0; run < 2; ++run) finish_from_the_slot();

        core.init_tefo();
        ASSERT_THAT(core.ranking.entries(), SizeIs(1)) << what;
        EXPECT_EQ(core.ranking.entries()[0].score, 7250) << what;
        EXPECT_EQ(core.slots.summary(0).shuukai, kFinishedGame) << what;
    }
}

TEST_F(TopTen, AGameKilledAtAnyStepOfItsResultIsRankedOnceWhenItIsNextOpened) {
    // Each write replaces its file whole, so a kill leaves the files as they were before one of the two writes.
    for (const char* held : {kSaveFile, kRankingFile, ""}) {
        std::filesystem::remove_all(home / "storage");
        home.write(kSaveFile,
                   "<xml><dt><no>1</no><farmers_name>Ada</farmers_name><farmers_type>1</farmers_type>"
                   "<route_type>1</route_type><label>credit</label><shuukai>3</shuukai><money>725</money></dt></xml>");
        std::optional<FileLock> lock;
        // The child stops at the file whose lock is held here: before the game is saved, or
        // between the save and the ranking. With an empty name nothing is locked and it runs to
        // its end.
        if (*held != '\0') lock.emplace(home / held);
        const pid_t child = fork();
        if (child == 0) {
            Random own{2};
            GameCore copy{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, own};
            copy.init_tefo();
            if (copy.continue_game(1)) finish_game(copy, final_score(copy.state.money, 0));
            // _exit ends the child at once, without the rest of the test and without running exit
            // handlers copied from the parent.
            _exit(0);
        }
        // Killed while it waits for the ranking, once the game is saved as finished.
        const auto saved = [&] {
            core.init_tefo();
            return core.slots.summary(0).shuukai == kFinishedGame;
        };
        // Only the ranking case needs to wait, for up to 400 pauses of 10 ms, about four seconds.
        for (int look = 0; std::string_view{held} == kRankingFile && look < 400 && !saved(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        if (lock) kill(child, SIGKILL);
        // The child must be gone before the lock is released, or it could go on and write after
        // all.
        waitpid(child, nullptr, 0);
        lock.reset();

        // The first opening makes up for what the kill cut short; the second must change nothing.
        for (int opening = 0; opening < 2; ++opening) {
            core.init_tefo();
            ASSERT_EQ(core.continue_game(1), SceneLabel::credit) << held;
            finish_game(core, final_score(state.money, 0));
        }
        core.init_tefo();
        EXPECT_THAT(core.ranking.entries(), ElementsAre(Field(&RankingEntry::score, 7250))) << held;
        EXPECT_EQ(core.slots.summary(0).shuukai, kFinishedGame) << held;
    }
}

}  // namespace
}  // namespace tefo
