#pragma once

#include "stage/text.h"

namespace tefo {

/// A spoken line along the top of the accounts, beside the speaker's portrait, where it hides no coin.
class Narration final : public Node {
public:
    /// `who` is a file of `art/cast/`.
    Narration(const Place& place, std::string_view who, const Words& words);
};

}  // namespace tefo
