#pragma once

#include <cstdint>

#include "ui/widget.h"

namespace tefo {

/// A remark that slides up along the foot of the screen on "on", and away on "off" or when the player clicks it.
/// It tells its scene nothing. Place it at the origin.
class CommentPanel final : public Widget {
public:
    /// They differ in their height, their delays and their cues.
    enum class Variant : std::uint8_t {
        /// Tall, and closes without a cue.
        caption,
        plain,
        /// Comes after a second, without any cue. The remark itself takes the closing click.
        late_and_silent,
        /// Comes without a cue.
        quiet,
        /// Comes after a second, with its cue at once.
        late,
        /// Waits 1.4 s before anything.
        waiting,
        /// Room for three lines, for the answers of the quiz.
        tall,
    };

    /// `second` is what "on2" shows and "off2" hides.
    CommentPanel(const Place& place, Variant variant, Words words, Words second = {});

    /// Changes what "on" shows.
    void write(Words words);

private:
    struct Style;

    static const Style& style_of(Variant variant);
    void script_pair(int frame, const std::string& suffix, const Words& words);

    const Style& style_;
    Words first_;
    Words second_;
    Node& content_;
    Text& text_;
    Node& close_target_;
};

}  // namespace tefo
