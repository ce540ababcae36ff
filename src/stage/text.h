#pragma once

#include <fmt/core.h>

#include "platform/catalog.h"
#include "platform/text_block.h"
#include "stage/node.h"

namespace tefo {

/// Words in a box whose top left is the node's position. They wrap, shrink to fit, and follow the language.
class Text : public Node {
public:
    Text(const Place& place, Size box, Words words = {}, const TextStyle& style = {});

    void write(Words words);
    void restyle(const TextStyle& style);
    void recolor(Color color);

    const Words& words() const { return words_; }
    const TextStyle& style() const { return style_; }
    /// The words as they are laid out: their extent, their size and whether they fit.
    const TextBlock& block() const;

    void paint(Painter& painter) const override;
    Rect own_bounds() const override { return Rect::of(box_); }

private:
    Size box_;
    Words words_;
    TextStyle style_;
    mutable std::shared_ptr<const TextBlock> block_;
    mutable int edition_ = 0;
};

/// Translates a line and puts the values in place of its `{}` (or `{0}`, `{1}`).
template <class... Values>
std::string filled(const Words& pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern.str()), values...);
}

}  // namespace tefo
