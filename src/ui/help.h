#pragma once

#include <vector>

#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// A board of one or more pages about the screen. A click anywhere closes it. The scene goes on behind it, but its
/// bubbles take no clicks meanwhile.
class HelpBoard final : public Widget {
public:
    /// The room that a page has, under its title.
    static constexpr Size kPage{1400, 640};

    explicit HelpBoard(const Place& place);

    Action on_close;

    /// Adds a page and gives the node to fill, whose origin is the top left of `kPage`.
    Node& add_page(const Words& title);

    struct Step {
        /// A picture of `art/`, which is scaled to its column.
        std::string_view art;
        Words words;
    };
    /// Adds a page of two to four numbered pictures side by side, each with its words below.
    void add_page(const Words& title, const std::vector<Step>& steps);

private:
    void show_page(std::size_t number);

    Node& sheet_;
    std::vector<Node*> pages_;
};

/// A page like the help board's that a scene shows before play begins. The scene places the button that ends it.
class Explanation final : public Node {
public:
    static constexpr Point kButton{960, 990};

    Explanation(const Place& place, const Words& title, const std::vector<HelpBoard::Step>& steps);
};

/// Opens a help board. Its scene offers it with "on" and withdraws it with "off"; it is "over" while the board is open.
class HelpButton final : public Widget {
public:
    static constexpr Point kCorner{1479, 61};

    HelpButton(const Place& place, HelpBoard& board);
};

}  // namespace tefo
