#pragma once

#include "ui/widget.h"

namespace tefo {

/// The ten best scores, as they stand when it is placed: a sheet sized to the places won, one column of rows for up
/// to five and two beyond, in the middle of the stage. Its top left is its position. The host gives it a veil and a
/// close button.
class RankingBoard final : public Widget {
public:
    /// Where the board of `rows` places lies on the stage.
    static Rect frame_for(std::size_t rows);
    /// Where its close button belongs: on its top right corner.
    static Point close_corner_for(std::size_t rows);

    explicit RankingBoard(const Place& place);

private:
    void put_heading(double width);
    void put_row(int number, const RankingEntry& entry, Point corner);
};

}  // namespace tefo
