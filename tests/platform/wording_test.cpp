#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace tefo {
namespace {

namespace fs = std::filesystem;

/// Every line of a language's catalogs: its English when `english`, else its translation, one per entry.
std::vector<std::string> catalog_lines(const std::string& language, bool english) {
    std::vector<std::string> lines;
    for (const auto& file : fs::directory_iterator{fs::path{TEFO_SOURCE_DIR} / "po" / language}) {
        std::ifstream in{file.path()};
        std::string line;
        std::string keyword;
        while (std::getline(in, line)) {
            const bool opens = line.starts_with("msgid ") || line.starts_with("msgstr ");
            if (opens) {
                keyword = line.substr(0, line.find(' '));
                lines.emplace_back(file.path().filename().string() + ": ");
            }
            if ((opens || line.starts_with('"')) && (keyword == "msgid") == english) {
                lines.back() += line.substr(line.find('"'));
            }
        }
    }
    return lines;
}

TEST(Wording, ThePlayersActionHasOneVerbInEachLanguage) {
    // The game is played with a mouse or a touch screen, so the player presses, in every language.
    struct Case {
        const char* language;
        bool english;
        const char* other_verbs;
    };
    const Case cases[] = {
        {"fr", true, R"(\b([Tt]ap|[Tt]aps|[Tt]apped|[Cc]lick|[Cc]licks|[Cc]licked|[Tt]ouch)\b)"},
        {"fr", false, R"(\b([Tt]ouche[zr]|[Tt]ouchant|[Cc]lique[zr]?)\b)"},
        {"es", false, R"(\b([Tt]oque|[Tt]oquen|[Hh]aga clic|[Pp]resione|[Oo]prima|[Cc]liquee)\b)"},
        {"ja", false, "(タップ|クリック|タッチ)"},
    };
    for (const Case& c : cases) {
        const std::regex other{c.other_verbs};
        const std::vector<std::string> lines = catalog_lines(c.language, c.english);
        EXPECT_GT(lines.size(), 100U) << c.language;
        for (const std::string& line : lines) {
            EXPECT_FALSE(std::regex_search(line, other)) << (c.english ? "en" : c.language) << ' ' << line;
        }
    }
}

}  // namespace
}  // namespace tefo
