#pragma once

#include "core/language.h"
#include "core/rules/sales.h"
#include "stage/node.h"

namespace tefo {

/// What a middle man says, across the top of the screen, with a pointer to the speaker's side. It grows upward for a
/// long line. Place it at the origin.
class LineBox final : public Node {
public:
    LineBox(const Place& place, const std::string& line, Side speaker, Language language);
};

}  // namespace tefo
