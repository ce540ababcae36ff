#pragma once

#include "stage/node.h"

namespace tefo {

/// One crop's calendar: its name and picture, which stay, beside a strip of months with the work as pictured bars.
class Calendar final : public Node {
public:
    static constexpr Size kSize{1548, 346};
    /// Through which the strip is seen: five whole months, so that no name is cut.
    static constexpr Rect kWindow{300, 8, 1228, 330};
    static constexpr double kMonthWidth = kWindow.w / 5;
    /// The middle of the month that the strip has been moved to, with one month before it in sight.
    static constexpr double kCursorX = kWindow.x + 1.5 * kMonthWidth;

    /// `slot` is 1 or 2; the second holds the crop that the next training is about.
    Calendar(const Place& place, int slot, int vegeNo);

    /// Slides the strip so that a month, counted from 0, is under the cursor.
    void slide_to(int column);

private:
    /// Pale edges that show the strip going on past the window, on whichever side it does.
    void show_edges(int column);

    Node* strip_;
    Node* left_edge_;
    Node* right_edge_;
};

}  // namespace tefo
