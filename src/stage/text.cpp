#include "stage/text.h"

#include "stage/painter.h"

namespace tefo {

Text::Text(const Place& place, Size box, Words words, const TextStyle& style)
    : Node{place}, box_{box}, words_{std::move(words)}, style_{style} {}

void Text::write(Words words) {
    if (words != words_) block_.reset();
    words_ = std::move(words);
}

void Text::restyle(const TextStyle& style) {
    if (style != style_) block_.reset();
    style_ = style;
}

void Text::recolor(Color color) {
    TextStyle style = style_;
    style.color = color;
    restyle(style);
}

const TextBlock& Text::block() const {
    if (!block_ || edition_ != catalog_edition()) {
        block_ = lay_out_text(words_.str(), box_, style_);
        edition_ = catalog_edition();
    }
    return *block_;
}

void Text::paint(Painter& painter) const {
    if (words_.empty()) return;
    block();
    painter.draw(block_);
}

}  // namespace tefo
