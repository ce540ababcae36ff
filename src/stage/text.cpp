#include "stage/text.h"

#include <fmt/format.h>

#include <cmath>

#include "stage/painter.h"

namespace tefo {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

/// Words laid out with their last two tied, which reads them as they were written.
class TiedBlock final : public TextBlock {
public:
    TiedBlock(std::shared_ptr<const TextBlock> tied, std::string plain_text)
        : TextBlock{fmt::format("tied {}", tied->key())}, tied_{std::move(tied)}, plain_text_{std::move(plain_text)} {}

    Rect extent() const override { return tied_->extent(); }
    Rect ink() const override { return tied_->ink(); }
    double size() const override { return tied_->size(); }
    bool fits() const override { return tied_->fits(); }
    bool splits_phrases() const override { return tied_->splits_phrases(); }
    std::string plain_text() const override { return plain_text_; }
    std::vector<std::string> lines() const override { return tied_->lines(); }
    Rect bounds() const override { return tied_->bounds(); }
    Rect inked() const override { return tied_->inked(); }
    void paint(const Brush& brush) const override { tied_->paint(brush); }
    bool paints_on_any_thread() const override { return tied_->paints_on_any_thread(); }

private:
    std::shared_ptr<const TextBlock> tied_;
    std::string plain_text_;
};

int line_count(const TextBlock& block, const TextStyle& style) {
    return static_cast<int>(std::lround(block.extent().h / (block.size() * style.line_height)));
}

/// A word left alone on the last line is tied to the one before it, when both fit there at the same size. Lines that
/// are broken by hand, Japanese, which has no spaces, and rich text are laid out as they are.
std::shared_ptr<const TextBlock> without_a_lone_last_word(const std::string& words, Size box, const TextStyle& style) {
    auto block = lay_out_text(words, box, style);
    const std::size_t space = words.rfind(' ');
    if (style.rich || !block->fits() || space == std::string::npos || space == 0 ||
        words.find('\n', space) != std::string::npos || words[space - 1] == '\n') {
        return block;
    }
    const int lines = line_count(*block, style);
    TextStyle as_laid = style;
    as_laid.size = as_laid.min_size = block->size();
    if (lines < 2 || line_count(*lay_out_text(words.substr(0, space), box, as_laid), style) == lines) return block;
    std::string tied = words;
    tied.replace(space, 1, kNoBreakSpace);
    auto tied_block = lay_out_text(tied, box, as_laid);
    if (!tied_block->fits() || line_count(*tied_block, style) != lines) return block;
    return std::make_shared<TiedBlock>(std::move(tied_block), block->plain_text());
}

}  // namespace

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
        block_ = without_a_lone_last_word(words_.str(), box_, style_);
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
