#include "stage/input_field.h"

#include "stage/stage.h"

namespace tefo {

InputField::InputField(const Place& place, Size box, std::size_t most_characters, const TextStyle& style)
    : Node{place},
      line_{this->place<Text>("", {}, box, Words{}, style)},
      caret_{this->place<Box>("", {}, Size{5, style.size}, BoxStyle{style.color})},
      underline_{this->place<Box>("", {}, Size{0, 4}, BoxStyle{style.color})},
      most_characters_{most_characters} {
    on_press = [this] { take_focus(); };
    take_focus();
}

void InputField::set_value(std::string_view value) {
    value_ = first_characters(printable_text(value), most_characters_);
    refresh();
}

void InputField::take_focus() {
    stage().focus = *this;
    refresh();
}

void InputField::drop_focus() {
    stage().focus = {};
    composing_.clear();
    refresh();
}

void InputField::handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::composing) {
        composing_ = first_characters(printable_text(event.text), most_characters_);
        return refresh();
    }
    if (event.kind == InputEvent::Kind::typed) {
        composing_.clear();
        // A character that would show as a box, or as nothing, in the field, the greeting, the saves and the ranking
        // is left out, and so is a character past the most that the field holds. An accent joins the letter before it.
        const std::string typed = value_ + event.text;
        set_value(value_ + drawable_text(printable_text(event.text)));
        if (value_ != typed && on_refused) on_refused();
    } else if (composing_.empty() && !value_.empty()) {
        set_value(without_last_character(value_));
    }
    if (on_change) on_change();
}

void InputField::refresh() {
    line_.write(value_ + composing_);
    const TextBlock& block = line_.block();
    const Rect extent = block.extent();
    caret_.height = block.size();
    caret_.set(
        {.x = extent.right() + 4, .y = extent.centre().y - caret_.height / 2, .visible = stage().focus.get() == this});
    const TextStyle composed{.size = block.size(), .weight = line_.style().weight};
    underline_.width = lay_out_text(composing_, own_bounds().size(), composed)->extent().w;
    underline_.set({.x = extent.right() - underline_.width, .y = extent.bottom()});

    cancel(blink_);
    if (caret_.visible) blink_ = every(500_ms, [this] { caret_.visible = !caret_.visible; });
}

}  // namespace tefo
