/*
 * Lets a clip speak through one bubble at a time: `say` is a `remark` plus a wait for a click, and
 * both clear the previous bubble first.
 */
#include "ui/widget.h"

#include "ui/bubble.h"
#include "ui/buttons.h"

namespace tefo {

Action Widget::cue_to(std::string_view cue, std::string_view label) {
    return [this, cue = std::string{cue}, label = std::string{label}] {
        sound(cue);
        go_to(label);
    };
}

void Widget::offer(StateButton& button, std::string_view cue, std::string_view label) {
    button.offer([this, &button, cue = std::string{cue}, label = std::string{label}] {
        sound(cue);
        // The one difference from `cue_to`: the button is moved to its "over" state before the
        // clip goes on.
        button.go_to("over");
        go_to(label);
    });
}

void Widget::say(Figure& speaker, const Words& words, std::string_view name) {
    remark(speaker, words, name);
    // A speaker who is nobody gets no bubble, and then there is nothing to wait for.
    if (bubble_) wait_for_click(*bubble_.get(), [this] { hush(); });
}

void Widget::remark(Figure& speaker, const Words& words, std::string_view name) {
    hush();
    // A partner who has stayed at home says nothing.
    if (speaker.is_nobody()) return;
    bubble_ = place<Bubble>(name, {}, speaker, words);
    speaker.talk_for(words);
}

void Widget::hush() {
    if (bubble_) bubble_->remove();
}

void Widget::wait_for_click(Node& shown, Action released) {
    off_.click_to_continue.speed_control(shown, *this, std::move(released));
}

}  // namespace tefo
