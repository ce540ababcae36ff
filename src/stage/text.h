#pragma once

#include <fmt/core.h>

#include <type_traits>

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

/// `name` as it should be written in `box`: as it is when one line of it is at least `readable`, else in two lines,
/// broken at the space nearest its middle or between its middle letters, so that it need not shrink as far.
std::string name_in_lines(const std::string& name, Size box, const TextStyle& style, double readable = 36);

/// A number as the current language writes it (see `shown_number`); anything else as it is.
template <class Value>
decltype(auto) shown(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool> && !std::is_same_v<Value, char>) {
        return shown_number(static_cast<double>(value));
    } else {
        return (value);
    }
}

/// Translates a line and puts the values in place of its `{}` (or `{0}`, `{1}`), numbers as the language writes them.
template <class... Values>
std::string filled(const Words& pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern.str()), shown(values)...);
}

}  // namespace tefo
