/*
 * Checks the wording of the translation catalogs under po. A small parser reads the files of one
 * language's folder into entries that hold the context, the English text, the translation and the
 * file name, and both tests work on that list. One test searches the texts for verbs that should
 * not appear; the other looks for an English line that two entries translate differently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace tefo {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string file, context, english, translation;
};

/// Every entry of a language's catalogs, with its lines joined and its escapes left as they are.
std::vector<Entry> catalog_entries(const std::string& language) {
    std::vector<Entry> entries;
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator{fs::path{TEFO_SOURCE_DIR} / "po" / language}) {
        files.push_back(file.path());
    }
    // A directory iterator promises no order, so sorting keeps the entries, and the file named
    // first in a failure message, the same from run to run.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ifstream in{file};
        std::string line;
        std::string* part = nullptr;
        Entry entry{file.filename().string()};
        const auto close_entry = [&] {
            // An entry without English text is dropped, which also removes a catalog's header, as
            // its msgid is empty.
            if (!entry.english.empty()) entries.push_back(entry);
            entry = {file.filename().string()};
        };
        while (std::getline(in, line)) {
            const std::size_t quote = line.find('"');
            // Takes what lies between the first quote and the line's last character: for msgid
            // "Hi" the size is 10 and the quote is at 6, so two characters are taken from 7 on.
            const std::string quoted =
                quote == std::string::npos ? "" : line.substr(quote + 1, line.size() - quote - 2);
            if (line.starts_with("msgctxt ")) {
                close_entry();
                part = &entry.context;
            } else if (line.starts_with("msgid ")) {
                // After a msgctxt line both texts are still empty, so the entry stays open and
                // keeps its context. The translation is tested too, to close a header that has no
                // English text.
                if (!entry.translation.empty() || !entry.english.empty()) close_entry();
                part = &entry.english;
            } else if (line.starts_with("msgstr ")) {
                part = &entry.translation;
            } else if (!line.starts_with('"')) {
                part = nullptr;
                continue;
            }
            if (part != nullptr) *part += quoted;
        }
        close_entry();
    }
    return entries;
}

TEST(Wording, ThePlayersActionHasOneVerbInEachLanguage) {
    // The game is played with a mouse or a touch screen, so the player presses, in every language.
    struct Case {
        const char* language;
        bool english;
        const char* other_verbs;
    };
    const std::vector<Case> cases = {
        {"fr", true, R"(\b([Tt]ap|[Tt]aps|[Tt]apped|[Cc]lick|[Cc]licks|[Cc]licked|[Tt]ouch)\b)"},
        {"fr", false, R"(\b([Tt]ouche[zr]|[Tt]ouchant|[Cc]lique[zr]?)\b)"},
        {"es", false, R"(\b([Tt]oque|[Tt]oquen|[Hh]aga clic|[Pp]resione|[Oo]prima|[Cc]liquee)\b)"},
        {"ja", false, "(タップ|クリック|タッチ)"},
    };
    for (const Case& c : cases) {
        const std::regex other{c.other_verbs};
        const std::vector<Entry> entries = catalog_entries(c.language);
        // Without this floor, a parser that found nothing would let the loop below pass.
        EXPECT_GT(entries.size(), 100U) << c.language;
        for (const Entry& entry : entries) {
            const std::string& words = c.english ? entry.english : entry.translation;
            EXPECT_FALSE(std::regex_search(words, other)) << (c.english ? "en" : c.language) << ' ' << words;
        }
    }
}

TEST(Wording, AnEnglishLineHasOneTranslationInEveryFolder) {
    // The catalogs of the folders are merged into one, which keeps the first of two translations.
    for (const char* language : {"fr", "es", "ja"}) {
        std::map<std::pair<std::string, std::string>, Entry> first;
        for (const Entry& entry : catalog_entries(language)) {
            // A repeated key leaves the first entry in place, so seen still points at the earlier
            // translation.
            const auto [seen, fresh] = first.try_emplace({entry.context, entry.english}, entry);
            EXPECT_TRUE(fresh || seen->second.translation == entry.translation)
                << language << ' ' << entry.english << ": " << seen->second.file << " says \""
                << seen->second.translation << "\", " << entry.file << " says \"" << entry.translation << '"';
        }
    }
}

}  // namespace
}  // namespace tefo
