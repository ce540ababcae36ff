/*
 * Lays out text in a box with Pango, shrinking it until it fits, and paints it through Cairo as
 * outlines. `PangoBlock` does its fitting while it is constructed: each size tried goes through
 * `set_lines`, which rebuilds the layout and the measurements that the later queries and `paint`
 * use. The functions at the end clean, count and cut text; those that cut go by the character
 * boundaries that Pango finds, so that a letter and its combining marks stay together. All the
 * layouts share one context, and so the same font options and language.
 */
#include "platform/text_block.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/detail/brush.h"
#include "platform/detail/phrases.h"
#include "platform/detail/rich_text.h"
#include "platform/storage.h"

namespace tefo {
namespace {

// A smaller step would land closer to the largest size that fits, at the price of more layouts.
constexpr double kShrinkStep = 2;

PangoContext* shared_context() {
    // Made on first use and never released, so it outlasts every layout made from it.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted, so that lines break in the same places on every screen.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        // Chinese and Japanese share code points whose shapes differ; the language lets the font
        // choice favour the Japanese ones.
        pango_context_set_language(made, pango_language_from_string("ja"));
        return made;
    }();
    return context;
}

/// The font lacks the full-width tilde, but has the wave dash, which looks the same and is as many bytes long.
std::string with_known_glyphs(std::string text) {
    constexpr std::string_view kTilde = "\uFF5E";
    // The search resumes at the replaced place, which no longer matches. As the length is the
    // same, byte offsets taken before the swap still hold after it.
    for (std::size_t at = text.find(kTilde); at != std::string::npos; at = text.find(kTilde, at)) {
        text.replace(at, kTilde.size(), "\u301C");
    }
    return text;
}

void set_font(PangoLayout* layout, double size, Weight weight) {
    const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
    pango_font_description_set_family(font.get(), "M PLUS 2");
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    // An absolute size is in device units, not points, so the screen's resolution does not change
    // it. Pango counts in 1024ths: a size of 24 is passed as 24576.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

/// Where each character as the reader sees it begins, in bytes, and where the last one ends.
std::vector<std::size_t> character_starts(const std::string& valid) {
    // Pango wants one attribute more than there are code points, for the position after the last
    // one.
    const auto offsets = static_cast<std::size_t>(g_utf8_strlen(valid.c_str(), -1)) + 1;
    std::vector<PangoLogAttr> attributes(offsets);
    pango_get_log_attrs(valid.c_str(), static_cast<int>(valid.size()), -1, pango_language_from_string("ja"),
                        attributes.data(), static_cast<int>(offsets));
    std::vector<std::size_t> starts;
    const char* at = valid.c_str();
    for (std::size_t offset = 0; offset < offsets; ++offset, at = g_utf8_next_char(at)) {
        // An "e" followed by a combining acute is two code points in three bytes, but gives only
        // the starts 0 and 3. N characters thus give N + 1 entries, which the callers count on.
        if (attributes[offset].is_cursor_position) starts.push_back(static_cast<std::size_t>(at - valid.c_str()));
        if (*at == '\0') break;
    }
    return starts;
}

class PangoBlock final : public TextBlock {
public:
    // Fits the text in up to two rounds. The first keeps phrases whole and shrinks as far as
    // `min_size`; if that still overflows and there were phrases to keep, the second starts again
    // from the full size with phrases free to break. Whole phrases at a smaller size are thus
    // preferred to split ones at a larger size.
    PangoBlock(const std::string& text, Size box, const TextStyle& style)
        : TextBlock{fmt::format("text {} {} {} {} {} {} {} {} {} {} {} {} {} {}", text, box.w, box.h, style.size,
                                style.color.rgb, style.color.alpha, static_cast<int>(style.align),
                                static_cast<int>(style.valign), static_cast<int>(style.weight), style.min_size,
                                style.outline.rgb, style.outline.alpha, style.rich, style.line_height)},
          layout_{pango_layout_new(shared_context())},
          box_{box},
          style_{style},
          size_{style.size} {
        const std::string words = valid_utf8(text);
        pango_layout_set_width(layout_.get(), pango_units_from_double(box.w));
        // The cast needs the values of `style.align` to match Pango's own, as the one in
        // `set_font` does for the weight.
        pango_layout_set_alignment(layout_.get(), static_cast<PangoAlignment>(style.align));
        shrink_to_fit(words);
        if (overflows() && has_phrases_) {
            splits_phrases_ = true;
            shrink_to_fit(words);
        }
    }

    Rect extent() const override { return extent_; }
    Rect ink() const override { return ink_; }
    double size() const override { return size_; }
    // Text that has room but lacks a glyph in the fonts does not count as fitting either.
    bool fits() const override { return !overflows() && pango_layout_get_unknown_glyphs_count(layout_.get()) == 0; }
    bool splits_phrases() const override { return splits_phrases_; }
    std::string plain_text() const override { return plain_text_; }
    // The margin takes in the outline, whose stroke is a fifth of the size wide and so reaches a
    // tenth beyond the letters: at size 20, 2 against a margin of 5.
    Rect bounds() const override { return extent_.grown(size_ / 4); }

    std::vector<std::string> lines() const override {
        const std::string_view laid_out = pango_layout_get_text(layout_.get());
        std::vector<std::string> lines;
        for (const GSList* line = pango_layout_get_lines_readonly(layout_.get()); line != nullptr; line = line->next) {
            const auto* each = static_cast<const PangoLayoutLine*>(line->data);
            // Pango gives byte offsets into the layout's own text, so the lines are cut from that
            // and not from `plain_text_`, and show the wave dash where the tilde was replaced.
            std::string words{
                laid_out.substr(static_cast<std::size_t>(each->start_index), static_cast<std::size_t>(each->length))};
            std::erase(words, '\n');
            lines.push_back(std::move(words));
        }
        return lines;
    }

    void paint(const Brush& brush) const override {
        // As outlines made at the text's own size, then scaled. The renderer keeps each glyph it has drawn, at each
        // size it has drawn it, and lets them go only when there are many thousands; text that grows or shrinks would
        // be drawn at sizes without end. Unhinted outlines scale exactly. They are made apart, on a surface without
        // edges: made on the target with its scale undone, those beyond its clip were left out. Each run of rich text
        // is filled in its own colour; its weight and size are in its outlines already.
        const std::vector<Run> runs = outline_runs();
        cairo_t* cairo = brush.cairo;
        // The stroke goes first, so that the fills cover its inner half: at size 20 it is 4 wide,
        // and 2 show around the letters. All runs are stroked as one path, so a translucent
        // outline does not darken where neighbouring letters overlap.
        if (style_.outline.alpha > 0) {
            cairo_new_path(cairo);
            for (const Run& run : runs) cairo_append_path(cairo, run.outline.get());
            brush.use(style_.outline);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cairo, size_ / 5);
            cairo_stroke(cairo);
        }
        for (const Run& run : runs) {
            cairo_new_path(cairo);
            cairo_append_path(cairo, run.outline.get());
            brush.use(run.color);
            cairo_fill(cairo);
        }
    }

private:
    struct Run {
        // A copy of the path, which stays valid once the context that made it is gone.
        Owned<cairo_path_t, cairo_path_destroy> outline;
        Color color;
    };

    /// The outlines of the text, one for each colour that its markup gives, in order.
    std::vector<Run> outline_runs() const {
        const Surface unbounded{cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
        const Context maker{cairo_create(unbounded.get())};
        std::vector<Run> runs;
        if (!style_.rich) {
            // The layout aligns its lines within its own width, so only the vertical offset is
            // added here.
            cairo_move_to(maker.get(), 0, extent_.y);
            pango_cairo_layout_path(maker.get(), layout_.get());
            runs.push_back({Owned<cairo_path_t, cairo_path_destroy>{cairo_copy_path(maker.get())}, style_.color});
            return runs;
        }
        const Owned<PangoLayoutIter, pango_layout_iter_free> lines{pango_layout_get_iter(layout_.get())};
        std::optional<Color> drawing;
        do {
            const PangoLayoutRun* const run = pango_layout_iter_get_run_readonly(lines.get());
            // A null run marks the end of a line. In a do-while loop `continue` goes to the
            // condition, which moves the iterator on, so this does not spin.
            if (run == nullptr) continue;
            const Color color = color_of(*run).value_or(style_.color).faded(style_.color.alpha);
            // Neighbouring runs of one colour share a path: red, red, blue gives two entries. The
            // path is then emptied, or the next entry would hold the red letters again.
            if (drawing && color != *drawing) {
                runs.push_back({Owned<cairo_path_t, cairo_path_destroy>{cairo_copy_path(maker.get())}, *drawing});
                cairo_new_path(maker.get());
            }
            drawing = color;
            PangoRectangle logical;
            pango_layout_iter_get_run_extents(lines.get(), nullptr, &logical);
            // A glyph string is drawn from its baseline, not from its top as a whole layout is, so
            // the iterator's baseline gives the height.
            cairo_move_to(maker.get(), pango_units_to_double(logical.x),
                          extent_.y + pango_units_to_double(pango_layout_iter_get_baseline(lines.get())));
            pango_cairo_glyph_string_path(maker.get(), run->item->analysis.font, run->glyphs);
        } while (pango_layout_iter_next_run(lines.get()) != FALSE);
        // The loop stores a path only when the colour changes, so the last one is still waiting.
        // Text without any run stores nothing.
        if (drawing) runs.push_back({Owned<cairo_path_t, cairo_path_destroy>{cairo_copy_path(maker.get())}, *drawing});
        return runs;
    }

    static std::optional<Color> color_of(const PangoLayoutRun& run) {
        for (const GSList* each = run.item->analysis.extra_attrs; each != nullptr; each = each->next) {
            const auto* attribute = static_cast<const PangoAttribute*>(each->data);
            if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
            const PangoColor& color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            constexpr unsigned kToByte = 8;
            // Pango has 16 bits for each channel, of which the upper 8 are kept: red 0xFFFF, green
            // 0x8000 and blue 0 become 0xFF8000.
            return Color{(std::uint32_t{color.red} >> kToByte << 16U) | (std::uint32_t{color.green} >> kToByte << 8U) |
                         (std::uint32_t{color.blue} >> kToByte)};
        }
        return std::nullopt;
    }

    // One unit of slack on each axis: a box 100 wide accepts text 101 wide.
    bool overflows() const { return extent_.w > box_.w + 1 || extent_.h > box_.h + 1; }

    void shrink_to_fit(const std::string& words) {
        size_ = style_.size;
        set_lines(words);
        while (overflows() && size_ > style_.min_size) {
            // The last step is cut short at the minimum: from 25 with a minimum of 20, the sizes
            // tried are 25, 23, 21 and 20. The text may still overflow there, which `fits`
            // reports.
            size_ = std::max(style_.min_size, size_ - kShrinkStep);
            set_lines(words);
        }
    }

    // Rebuilds the layout at the present `size_`, then measures it. `extent_`, `ink_`,
    // `plain_text_` and `has_phrases_` all follow from the latest call, so a change of `size_` or
    // `splits_phrases_` needs another one.
    void set_lines(const std::string& words) {
        set_font(layout_.get(), size_, style_.weight);

        // Sizes within the markup shrink along with the text: at 18 out of 24 the scale is 0.75.
        const StyledText styled = style_.rich ? read_rich_text(words, size_ / style_.size) : StyledText{words};
        pango_attr_list_insert(styled.attributes.get(), pango_attr_line_height_new_absolute(
                                                            pango_units_from_double(size_ * style_.line_height)));
        has_phrases_ = !splits_phrases_ && keep_phrases_whole(styled.text, styled.attributes.get());
        plain_text_ = styled.text;
        // The glyphs are swapped only now, after the attributes were made for `styled.text`; their
        // byte ranges still fit, since the swap keeps every length.
        pango_layout_set_text(layout_.get(), with_known_glyphs(styled.text).c_str(), -1);
        pango_layout_set_attributes(layout_.get(), styled.attributes.get());

        PangoRectangle ink;
        PangoRectangle lines;
        pango_layout_get_extents(layout_.get(), &ink, &lines);
        const double height = pango_units_to_double(lines.height);
        // Alignment values of 0, 1 and 2 put text 40 high in a box of 100 at 0, 30 and 60. Text
        // taller than its box gets a negative offset for 1 and 2, and so sticks out above.
        extent_ = {pango_units_to_double(lines.x), (box_.h - height) * static_cast<int>(style_.valign) / 2,
                   pango_units_to_double(lines.width), height};
        // Pango measures the ink from the top of the layout, so it is moved down by the same
        // offset to be relative to the box.
        ink_ = {pango_units_to_double(ink.x), extent_.y + pango_units_to_double(ink.y),
                pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
    }

    Owned<PangoLayout, g_object_unref> layout_;
    Size box_;
    TextStyle style_;
    double size_;
    Rect extent_;
    Rect ink_;
    std::string plain_text_;
    bool has_phrases_ = false;
    // Set at most once, by the constructor, and never taken back; from then on `set_lines` leaves
    // phrases alone.
    bool splits_phrases_ = false;
};

}  // namespace

std::shared_ptr<const TextBlock> lay_out_text(const std::string& text, Size box, const TextStyle& style) {
    return std::make_shared<PangoBlock>(text, box, style);
}

// Counts code points, with whatever is not UTF-8 replaced first.
std::size_t count_characters(std::string_view text) {
    return static_cast<std::size_t>(g_utf8_strlen(valid_utf8(text).c_str(), -1));
}

std::string printable_text(std::string_view text) {
    constexpr gunichar kReplacement = 0xFFFD;
    const std::string valid = valid_utf8(text);
    std::string kept;
    for (const char* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        const GUnicodeType type = g_unichar_type(letter);
        const bool breaks_line = type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR;
        // Tabs and line breaks are control characters, so "a", tab, "b" becomes "ab". Bytes that
        // are not UTF-8 have become the replacement character by now and are dropped with it, as
        // is one that was in the text from the start.
        if (type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT || breaks_line || letter == kReplacement) continue;
        kept.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
    }
    return kept;
}

std::string first_characters(std::string_view text, std::size_t most) {
    std::string valid = valid_utf8(text);
    const std::vector<std::size_t> starts = character_starts(valid);
    // There is one start more than there are characters: five characters have six, so with `most`
    // at 3 the text is cut at `starts[3]`, where the fourth begins.
    if (starts.size() > most + 1) valid.resize(starts.at(most));
    return valid;
}

std::string drawable_text(std::string_view text) {
    const std::string valid = valid_utf8(text);
    const std::vector<std::size_t> starts = character_starts(valid);
    const Owned<PangoLayout, g_object_unref> layout{pango_layout_new(shared_context())};
    set_font(layout.get(), TextStyle{}.size, TextStyle{}.weight);
    std::string kept;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        // Each character is tried on its own with the same swap as in a block, so a full-width
        // tilde counts as drawable; what is kept is the original character.
        const std::string character = with_known_glyphs(valid.substr(starts[i], starts[i + 1] - starts[i]));
        pango_layout_set_text(layout.get(), character.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(layout.get()) == 0)
            kept += valid.substr(starts[i], starts[i + 1] - starts[i]);
    }
    return kept;
}

std::string without_last_character(std::string_view text) {
    const std::string valid = valid_utf8(text);
    const std::vector<std::size_t> starts = character_starts(valid);
    if (starts.size() < 2) return {};
    // The last start is the end of the text, so the one before it is where the last character
    // begins. Text with fewer than two starts has nothing to keep.
    return valid.substr(0, starts[starts.size() - 2]);
}

}  // namespace tefo
