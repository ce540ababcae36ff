/*
 * Keeps the three names of each language in one table, which the lookups in both directions share.
 */
#include "core/language.h"

namespace tefo {
namespace {

struct Names {
    std::string_view code, word, suffix;
};

// The enum value is the index, so the rows must stand in the order of `Language`.
const Names& names_of(Language language) {
    static constexpr std::array<Names, kLanguages.size()> kNames{
        {{"en", "en", ""}, {"ch", "fr", "_fr"}, {"jp", "jp", "_jp"}, {"sp", "sp", "_sp"}}};
    return kNames.at(static_cast<std::size_t>(language));
}

}  // namespace

std::string_view language_code(Language language) {
    return names_of(language).code;
}

std::string_view language_word(Language language) {
    return names_of(language).word;
}

// Matches words, not codes: "fr" gives French, but "ch" gives nothing.
std::optional<Language> language_from_word(std::string_view word) {
    for (const Language language : kLanguages) {
        if (language_word(language) == word) return language;
    }
    return std::nullopt;
}

std::string_view language_sub(Language language) {
    return names_of(language).suffix;
}

}  // namespace tefo
