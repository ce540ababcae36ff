#include "ui/comment_panel.h"

#include <map>

#include "ui/panel.h"

namespace tefo {
namespace {

/// Clear of NEXT.
constexpr double kLeft = 250;
constexpr double kWidth = 1320;
constexpr double kLow = 130;
constexpr double kTall = 240;
/// As much as the foot of the quiz's blackboard leaves: room for three lines with air between them.
constexpr double kRoomy = 280;
/// Between the remark and the foot of the screen.
constexpr double kGap = 16;
constexpr double kCloseMarkRoom = 64;

/// Builds the sheet in `content`, and returns its text.
Text& furnish(Node& content, Size size, double text_size) {
    Panel& sheet = content.place<Panel>("", {}, size, Panel::Border::sides);
    const double right = size.w - Panel::kBand - kCloseMarkRoom;
    sheet.place<Picture>("", {right + 28, 34}, "ui/kit#glyph-close", 0.5).tinted(palette::kSoil);
    const double left = Panel::kBand + 24;
    return sheet.place<Text>("text", {left, 3}, Size{right - left, size.h - 6}, "", TextStyle{.size = text_size});
}

}  // namespace

struct CommentPanel::Style {
    /// How far the remark slides, and so the room that it has.
    double offset = kLow;
    double text_size = 46;
    /// A pause before anything happens, in steps of 100 ms.
    int wait = 0;
    /// A pause of the slide alone: the cue sounds, and a click closes the panel, before it is over.
    Duration delay = {};
    std::string_view show_cue = "p26";
    std::string_view close_cue = "p1";
    std::string_view content = "com1";
};

const CommentPanel::Style& CommentPanel::style_of(Variant variant) {
    static const std::map<Variant, Style> styles{
        {Variant::caption, {.offset = kTall, .text_size = 52, .close_cue = {}}},
        {Variant::plain, {}},
        {Variant::late_and_silent, {.delay = 1000_ms, .show_cue = {}, .close_cue = {}}},
        {Variant::quiet, {.show_cue = {}}},
        {Variant::late, {.delay = 1000_ms}},
        {Variant::waiting, {.wait = 14, .content = "next_ex"}},
        {Variant::tall, {.offset = kRoomy, .text_size = 48, .content = "next_ex"}},
    };
    return styles.at(variant);
}

CommentPanel::CommentPanel(const Place& place, Variant variant, Words words, Words second)
    : Widget{place},
      style_{style_of(variant)},
      first_{std::move(words)},
      second_{std::move(second)},
      content_{this->place(name() == "next_ex" ? "next_ex" : style_.content, {kLeft, kStage.h})},
      text_{furnish(content_, {kWidth, style_.offset - kGap}, style_.text_size)},
      close_target_{variant == Variant::late_and_silent ? content_ : this->place("tomei_clc_cont")} {
    set_layer(layer::kComment);
    mask = Rect{kLeft, kStage.h - style_.offset, kWidth, style_.offset};
    content_.slides = true;
    if (&close_target_ != &content_) close_target_.hit_area = mask;

    at(1, "taiki").astop().set(content_, {.y = kStage.h, .visible = false});
    script_pair(10, "", first_);
    script_pair(50, "2", second_);
}

void CommentPanel::write(Words words) {
    if (text_.words() == first_) text_.write(words);
    first_ = std::move(words);
}

void CommentPanel::script_pair(int frame, const std::string& suffix, const Words& words) {
    const std::string off = "off" + suffix;
    at(frame, "on" + suffix).aplay(3).run([this, &words] {
        text_.write(words);
        if (&words == &second_) content_.set({.y = kStage.h});
    });
    frame += style_.wait;
    at(frame).run([this] {
        content_.tween({.y = kStage.h - style_.offset, .visible = true}, Easing::SHOW_DURATION,
                       {.ease = Easing::easeOut, .delay = style_.delay});
    });
    at(frame + 1).astop().run([this, off] {
        if (!style_.show_cue.empty()) sound(style_.show_cue);
        close_target_.on_click = [this, off] {
            if (!style_.close_cue.empty()) sound(style_.close_cue);
            go_to(off);
        };
    });

    at(frame + 2, off).tplay(1100).run([this] {
        close_target_.on_click = {};
        // A delayed slide that has not begun yet must not bring the comment back.
        content_.stop_tweens();
        content_.slide({.y = kStage.h}, Easing::HIDE_DURATION);
    });
    at(frame + 3).jump("taiki");
}

}  // namespace tefo
