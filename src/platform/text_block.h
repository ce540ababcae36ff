#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace tefo {

enum class Align : std::uint8_t { left, centre, right };
enum class VAlign : std::uint8_t { top, middle, bottom };
enum class Weight : std::uint16_t { medium = 500, bold = 700, heavy = 800 };

struct TextStyle {
    double size = 44;
    Color color = {0x3B2A20};
    Align align = Align::centre;
    VAlign valign = VAlign::middle;
    Weight weight = Weight::bold;
    /// Words too long for their box shrink, but not below this (or `size`, if that is smaller).
    double min_size = 36;
    /// A rim around the letters, for text that lies on a picture.
    Color outline = {0, 0};
    /// Reads `<br>`, `<b>` and `<font color size spacing>`. Bad markup shows as plain text.
    bool rich = false;
    /// From one baseline to the next, in sizes of the letters.
    double line_height = 1.28;

    bool operator==(const TextStyle&) const = default;
};

/// Words broken into lines to fit a box, whose top left is the origin.
class TextBlock : public Image {
public:
    using Image::Image;

    /// Where the lines lie.
    virtual Rect extent() const = 0;
    /// Where the letters themselves mark.
    virtual Rect ink() const = 0;
    /// The size of the letters, after any shrinking.
    virtual double size() const = 0;
    /// False when the lines overflow the box or the font lacks a glyph.
    virtual bool fits() const = 0;
    /// Japanese that would not fit with its phrases kept whole.
    virtual bool splits_phrases() const = 0;
    /// The words without their markup.
    virtual std::string plain_text() const = 0;
    /// The words of each line, as laid out.
    virtual std::vector<std::string> lines() const = 0;
};

std::shared_ptr<const TextBlock> lay_out_text(const std::string& text, Size box, const TextStyle& style);

/// The number of code points in UTF-8 text.
std::size_t count_characters(std::string_view text);
/// The text without broken UTF-8 and the characters that draw nothing by themselves: controls, line breaks and
/// format characters such as the zero-width joiner.
std::string printable_text(std::string_view text);
/// The text cut to its first `most` characters as the reader sees them: a letter keeps its accents.
std::string first_characters(std::string_view text, std::size_t most);
/// The text without the characters, as the reader sees them, that no font of the game has glyphs for.
std::string drawable_text(std::string_view text);
/// The text without its last character as the reader sees it: a letter with its accents, or an emoji with its parts.
std::string without_last_character(std::string_view text);

}  // namespace tefo
