/*
 * Checks a farmer's name for visible characters and for a clash with the saved games.
 */
#include "core/rules/names.h"

#include <algorithm>
#include <array>

#include "core/save_slots.h"

namespace tefo {
namespace {

// A slot whose shuukai has reached this no longer reserves its name.
constexpr int kFinished = 4;

constexpr auto kBlanks =
    std::to_array<std::string_view>({" ",      "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                     "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u200B", "\u200C",
                                     "\u200D", "\u2028", "\u2029", "\u202F", "\u205F", "\u2060", "\u3000", "\uFEFF"});

}  // namespace

// Strips one known blank after another from the front and stops at the first other character.
// Removing the blank's full byte length keeps the rest aligned on UTF-8 characters; an empty name
// counts as blank.
bool is_blank(std::string_view name) {
    while (!name.empty()) {
        const auto* const blank = std::ranges::find_if(kBlanks, [&](auto one) { return name.starts_with(one); });
        if (blank == kBlanks.end()) return false;
        name.remove_prefix(blank->size());
    }
    return true;
}

bool is_name_taken(const SaveSlots& slots, std::string_view name) {
    for (int index = 0; index < SaveSlots::game_max; ++index) {
        const SlotSummary slot = slots.summary(index);
        if (slot.farmers_name == name && slot.shuukai < kFinished) return true;
    }
    return false;
}

}  // namespace tefo
