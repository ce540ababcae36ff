#pragma once

#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// Many lines of text in a window that scrolls by wheel or by dragging.
class TextArea final : public Node {
public:
    TextArea(const Place& place, Size size, double text_size);

    void write(std::string text);
    bool scroll(double notches) override;

private:
    void scroll_by(double distance);

    Size size_;
    Text* lines_;
    Box* thumb_;
    double offset_ = 0;
};

}  // namespace tefo
