#pragma once

#include "ui/buttons.h"

namespace tefo {

/// One answer of a quiz question: a card that is "off", or "on" and ticked. Its position is its centre.
class AnswerBox final : public Clip {
public:
    /// Its mark is square where several answers can be picked, and round where only one can.
    AnswerBox(const Place& place, Size size, bool one_of_several);

    Pressable& btn;

    void write(Words words) { textbox_.write(std::move(words)); }
    bool chosen() const { return label() == "on"; }
    void choose(bool on) { go_to(on ? "on" : "off"); }

private:
    Text& textbox_;
};

}  // namespace tefo
