#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tefo {

enum class Language { en, fr, jp, sp };

inline constexpr std::array kLanguages{Language::en, Language::fr, Language::jp, Language::sp};

/// The value of `language_mode` as labels and the playtest driver give it, where French is "ch".
std::string_view language_code(Language language);
/// The word of the language file: "en", "fr", "jp" or "sp".
std::string_view language_word(Language language);
std::optional<Language> language_from_word(std::string_view word);
/// The suffix of the language's data files: "", "_fr", "_jp" or "_sp".
std::string_view language_sub(Language language);

}  // namespace tefo
