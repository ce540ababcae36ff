#pragma once

#include "ui/widget.h"

namespace tefo {

/// The officer's letter, which says what the game is for. Its pages are the labels "a1" to "a3".
class Letter final : public Widget {
public:
    /// `finished` is run by the button under the last page.
    Letter(const Place& place, Action finished);

private:
    Node& show_page(std::string_view picture, const Words& heading, const Words& body);

    Weak<Node> page_;
};

}  // namespace tefo
