#include "platform/detail/phrases.h"

#include <string_view>

namespace tefo {
namespace {

bool is_hiragana(gunichar letter) {
    return letter >= U'ぁ' && letter <= U'ゖ';
}

bool is_japanese(gunichar letter) {
    return letter >= U'ぁ' && letter <= U'鿿';
}

bool is_among(std::u32string_view letters, gunichar letter) {
    return letters.find(letter) != std::u32string_view::npos;
}

/// The polite prefix of the word that follows, as in お金.
bool is_prefix(gunichar letter, gunichar next) {
    return is_among(U"おご", letter) && is_japanese(next) && !is_hiragana(next);
}

bool begins_phrase(gunichar before, gunichar letter, gunichar next) {
    if (is_among(U"、。！？…：・」）\u3000 \n", before) || is_among(U"「（", letter)) return true;
    if (before == U'を') return true;
    if (!is_hiragana(before) || is_prefix(before, letter)) return false;
    return !is_hiragana(letter) || is_prefix(letter, next);
}

}  // namespace

bool keep_phrases_whole(const std::string& text, PangoAttrList* attributes) {
    bool kept = false;
    bool japanese = false;
    const char* start = text.c_str();
    gunichar before = 0;
    for (const char* at = start;; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if (letter == 0 || begins_phrase(before, letter, g_utf8_get_char(g_utf8_next_char(at)))) {
            if (japanese) {
                PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
                whole->start_index = static_cast<guint>(start - text.c_str());
                whole->end_index = static_cast<guint>(at - text.c_str());
                pango_attr_list_insert(attributes, whole);
                kept = true;
            }
            start = at;
            japanese = false;
        }
        if (letter == 0) return kept;
        japanese = japanese || is_japanese(letter);
        before = letter;
    }
}

}  // namespace tefo
