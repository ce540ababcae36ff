#pragma once

#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// A full-screen picture of a chapter, with the chapter's name on its ribbon.
class TitleCard final : public Node {
public:
    explicit TitleCard(const Place& place);

    /// `card` is a file of `art/cards/`.
    void choose(std::string_view card);

private:
    Picture& picture_;
    Text& title_;
};

}  // namespace tefo
