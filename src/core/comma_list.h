#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"

namespace tefo {

/// `text` without the white space around it.
std::string_view trimmed(std::string_view text);

/// The trimmed pieces between the commas; there is always at least one.
std::vector<std::string_view> split_at_commas(std::string_view text);

/// A field as the save file and the debug panel write it.
inline std::string field_text(double value) {
    return number_text(value);
}

inline std::string field_text(const std::string& text) {
    return text;
}

template <typename Element, std::size_t Size>
std::string field_text(const std::array<Element, Size>& list) {
    std::string text = field_text(list.front());
    for (std::size_t i = 1; i < Size; ++i) text += ',' + field_text(list[i]);
    return text;
}

}  // namespace tefo
