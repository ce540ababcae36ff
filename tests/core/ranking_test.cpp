#include <sys/stat.h>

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
        for (const RankingEntry& entry : core.ranking.entries()) names += entry.farmers_name;
        return names;
    }
};

TEST_F(TopTen, ScoresSortAsNumbersAndTheOlderStaysAhead) {
    EXPECT_EQ(finish("a", 900), "a");
    EXPECT_EQ(finish("b", 10000), "ba");
    for (const char* name : {"c", "d", "e", "f", "g", "h", "i", "j"}) finish(name, 500);
    EXPECT_EQ(finish("k", 500), "bacdefghij");
    EXPECT_EQ(finish("l", 501), "balcdefghi");
}

TEST_F(TopTen, TheFileHasTheFormatThatOtherCopiesRead) {
    EXPECT_EQ(finish(" A&B ", 0), " A&B ");
    EXPECT_THAT(home.read(kRankingFile),
                MatchesRegex(R"(<xml>\s*<dt>\s*<no />\s*<datim>[0-9]+(/[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2}</datim>\s*)"
                             R"(<farmers_name> A&amp;B </farmers_name>\s*<farmers_type>1</farmers_type>\s*)"
                             R"(<score>0</score>\s*</dt>\s*</xml>\s*)"));
}

TEST_F(TopTen, AnUnreadableFileIsSetAside) {
    const std::string file = kRankingFile;
    home.write(file + "/inside", "a folder where the file should be");
    core.init_tefo();
    EXPECT_EQ(finish("a", 1), "a");
    EXPECT_TRUE(home.holds(file + ".damaged-1/inside"));
    EXPECT_THAT(core.take_file_notices(),
                ElementsAre(FileNotice{FileNotice::Kind::ranking_set_aside, home / (file + ".damaged-1")}));
}

TEST_F(TopTen, ANamedPipeInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    const std::string file = kRankingFile;
    home.write(file, "");
    std::filesystem::remove(home / file);
    ASSERT_EQ(mkfifo((home / file).c_str(), 0600), 0);
    core.init_tefo();
    EXPECT_TRUE(std::filesystem::is_fifo(home / (file + ".damaged-1")));
    EXPECT_EQ(finish("a", 1), "a");
}

}  // namespace
}  // namespace tefo
