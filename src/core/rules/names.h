#pragma once

#include <cstddef>
#include <string_view>

namespace tefo {

class SaveSlots;

/// In characters of any script.
inline constexpr std::size_t kLongestName = 16;

/// Whether UTF-8 text has nothing to see in it: no characters, or only spaces of any width.
bool is_blank(std::string_view name);

/// Whether an unfinished saved game has exactly this name.
bool is_name_taken(const SaveSlots& slots, std::string_view name);

}  // namespace tefo
