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

bool is_katakana(gunichar letter) {
    return letter >= U'ァ' && letter <= U'ヺ';
}

bool is_kanji(gunichar letter) {
    return letter >= U'一' && letter <= U'鿿';
}

bool is_among(std::u32string_view letters, gunichar letter) {
    return letters.find(letter) != std::u32string_view::npos;
}

/// The polite prefix of the word that follows, as in お金.
bool is_prefix(gunichar letter, gunichar next) {
    return is_among(U"おご", letter) && is_japanese(next) && !is_hiragana(next);
}

/// The one kana of a verb's joining form between two stems of a word, as in 取り消す, 書き込む and 受け取る. A
/// particle, a verb's plain ending or an adjective's い ends a phrase there.
bool is_inner_ending(gunichar before_that, gunichar before, gunichar letter) {
    return is_japanese(before_that) && !is_hiragana(before_that) &&
           is_among(U"きぎしじちひびみりえけげせぜねべめれ", before) && is_japanese(letter) && !is_hiragana(letter);
}

/// Set phrases that the rules below would cut in two: a word of kana that belongs with the word after it, and words
/// of kanji and katakana that are one word, as 種イモ.
bool is_inside_set_phrase(std::u32string_view read, gunichar letter) {
    for (const std::u32string_view phrase : {U"もう一度", U"種イモ", U"今シーズン"}) {
        for (std::size_t cut = 1; cut < phrase.size(); ++cut) {
            if (phrase[cut] == letter && read.ends_with(phrase.substr(0, cut))) return true;
        }
    }
    return false;
}

bool begins_phrase(std::u32string_view read, gunichar letter, gunichar next) {
    const gunichar before = read.empty() ? 0 : read.back();
    const gunichar before_that = read.size() < 2 ? 0 : read[read.size() - 2];
    if (is_inside_set_phrase(read, letter)) return false;
    if (is_among(U"、。！？…：・」）\u3000 \n", before) || is_among(U"「（", letter)) return true;
    // A word borrowed in katakana, after a word of kanji: 野菜プロジェクト.
    if (before == U'を' || (is_kanji(before) && is_katakana(letter))) return true;
    if (!is_hiragana(before) || is_prefix(before, letter) || is_inner_ending(before_that, before, letter)) return false;
    return !is_hiragana(letter) || is_prefix(letter, next);
}

}  // namespace

bool keep_phrases_whole(const std::string& text, PangoAttrList* attributes) {
    bool kept = false;
    bool japanese = false;
    const char* start = text.c_str();
    std::u32string read;
    for (const char* at = start;; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if (letter == 0 || begins_phrase(read, letter, g_utf8_get_char(g_utf8_next_char(at)))) {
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
        read += static_cast<char32_t>(letter);
    }
}

}  // namespace tefo
