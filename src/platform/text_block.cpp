#include "platform/text_block.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/detail/brush.h"
#include "platform/detail/phrases.h"
#include "platform/detail/rich_text.h"
#include "platform/storage.h"

namespace tefo {
namespace {

constexpr double kShrinkStep = 2;

PangoContext* shared_context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted, so that lines break in the same places on every screen.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        pango_context_set_language(made, pango_language_from_string("ja"));
        return made;
    }();
    return context;
}

/// The font lacks the full-width tilde, but has the wave dash, which looks the same and is as many bytes long.
std::string with_known_glyphs(std::string text) {
    constexpr std::string_view kTilde = "\uFF5E";
    for (std::size_t at = text.find(kTilde); at != std::string::npos; at = text.find(kTilde, at)) {
        text.replace(at, kTilde.size(), "\u301C");
    }
    return text;
}

class PangoBlock final : public TextBlock {
public:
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
        pango_layout_set_alignment(layout_.get(), static_cast<PangoAlignment>(style.align));
        shrink_to_fit(words);
        if (overflows() && has_phrases_) {
            splits_phrases_ = true;
            shrink_to_fit(words);
        }
    }

    Rect extent() const override { return extent_; }
    double size() const override { return size_; }
    bool fits() const override { return !overflows() && pango_layout_get_unknown_glyphs_count(layout_.get()) == 0; }
    bool splits_phrases() const override { return splits_phrases_; }
    std::string plain_text() const override { return plain_text_; }
    Rect bounds() const override { return extent_.grown(size_ / 4); }

    void paint(const Brush& brush) const override {
        // As outlines made at the text's own size, then scaled. The renderer keeps each glyph it has drawn, at each
        // size it has drawn it, and lets them go only when there are many thousands; text that grows or shrinks would
        // be drawn at sizes without end. Unhinted outlines scale exactly. They are made apart, on a surface without
        // edges: made on the target with its scale undone, those beyond its clip were left out.
        const Surface unbounded{cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
        const Context maker{cairo_create(unbounded.get())};
        cairo_move_to(maker.get(), 0, extent_.y);
        pango_cairo_layout_path(maker.get(), layout_.get());
        const Owned<cairo_path_t, cairo_path_destroy> outline{cairo_copy_path(maker.get())};

        cairo_t* cairo = brush.cairo;
        cairo_new_path(cairo);
        cairo_append_path(cairo, outline.get());
        if (style_.outline.alpha > 0) {
            brush.use(style_.outline);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cairo, size_ / 5);
            cairo_stroke_preserve(cairo);
        }
        brush.use(style_.color);
        cairo_fill(cairo);
    }

private:
    bool overflows() const { return extent_.w > box_.w + 1 || extent_.h > box_.h + 1; }

    void shrink_to_fit(const std::string& words) {
        size_ = style_.size;
        set_lines(words);
        while (overflows() && size_ > style_.min_size) {
            size_ = std::max(style_.min_size, size_ - kShrinkStep);
            set_lines(words);
        }
    }

    void set_lines(const std::string& words) {
        const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
        pango_font_description_set_family(font.get(), "M PLUS 2");
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style_.weight));
        pango_font_description_set_absolute_size(font.get(), size_ * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());

        const StyledText styled = style_.rich ? read_rich_text(words, size_ / style_.size) : StyledText{words};
        pango_attr_list_insert(styled.attributes.get(), pango_attr_line_height_new_absolute(
                                                            pango_units_from_double(size_ * style_.line_height)));
        has_phrases_ = !splits_phrases_ && keep_phrases_whole(styled.text, styled.attributes.get());
        plain_text_ = styled.text;
        pango_layout_set_text(layout_.get(), with_known_glyphs(styled.text).c_str(), -1);
        pango_layout_set_attributes(layout_.get(), styled.attributes.get());

        PangoRectangle lines;
        pango_layout_get_extents(layout_.get(), nullptr, &lines);
        const double height = pango_units_to_double(lines.height);
        extent_ = {pango_units_to_double(lines.x), (box_.h - height) * static_cast<int>(style_.valign) / 2,
                   pango_units_to_double(lines.width), height};
    }

    Owned<PangoLayout, g_object_unref> layout_;
    Size box_;
    TextStyle style_;
    double size_;
    Rect extent_;
    std::string plain_text_;
    bool has_phrases_ = false;
    bool splits_phrases_ = false;
};

}  // namespace

std::shared_ptr<const TextBlock> lay_out_text(const std::string& text, Size box, const TextStyle& style) {
    return std::make_shared<PangoBlock>(text, box, style);
}

std::size_t count_characters(std::string_view text) {
    return static_cast<std::size_t>(g_utf8_strlen(valid_utf8(text).c_str(), -1));
}

std::string printable_text(std::string_view text, std::size_t most) {
    constexpr gunichar kReplacement = 0xFFFD;
    const std::string valid = valid_utf8(text);
    std::string kept;
    for (const char* at = valid.c_str(); *at != '\0' && most > 0; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        const GUnicodeType type = g_unichar_type(letter);
        const bool breaks_line = type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR;
        if (type == G_UNICODE_CONTROL || breaks_line || letter == kReplacement) continue;
        kept.append(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        --most;
    }
    return kept;
}

}  // namespace tefo
