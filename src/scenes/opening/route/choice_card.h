#pragma once

#include "stage/picture.h"
#include "stage/text.h"
#include "ui/buttons.h"

namespace tefo {

/// A picture with a caption, as one of several to choose from. Its position is its centre.
class ChoiceCard final : public Pressable {
public:
    /// `picture` is a group of the routes' sheet.
    ChoiceCard(const Place& place, std::string_view picture, const Words& caption);

    /// Draws the eye to it, without choosing it.
    void light(bool lit);
    void mark(bool chosen);

private:
    Box& plate_;
    Picture& tick_;
};

}  // namespace tefo
