#include "stage/text.h"

#include "stage/painter.h"

namespace tefo {

std::string name_in_lines(const std::string& name, Size box, const TextStyle& style, double readable) {
    TextStyle at_least_readable = style;
    at_least_readable.min_size = readable;
    if (name.find('\n') != std::string::npos) return name;
    // A Japanese name is one phrase, which a smaller size would rather shrink than break.
    const auto readable_block = lay_out_text(name, box, at_least_readable);
    if (readable_block->fits() && !readable_block->splits_phrases()) return name;
    // Where each letter starts, so that a letter of several bytes is never cut.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if ((static_cast<unsigned char>(name[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    if (starts.size() < 2) return name;
    const std::size_t middle = starts[starts.size() / 2];
    std::size_t space = std::string::npos;
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1)) {
        const auto off_middle = [middle](std::size_t where) {
            return where > middle ? where - middle : middle - where;
        };
        if (at > 0 && at + 1 < name.size() && (space == std::string::npos || off_middle(at) < off_middle(space))) {
            space = at;
        }
    }
    if (space != std::string::npos) return name.substr(0, space) + '\n' + name.substr(space + 1);
    return name.substr(0, middle) + '\n' + name.substr(middle);
}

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
