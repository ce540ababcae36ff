#pragma once

#include "ui/widget.h"

namespace tefo {

/// The ten best scores, as they stand when it is placed. Its top left is its position. The host gives it a veil and a
/// close button.
class RankingBoard final : public Widget {
public:
    static constexpr Size kSize{1640, 880};
    /// In the middle of the stage, and where the close button then belongs.
    static constexpr Point kCorner{140, 110};
    static constexpr Point kCloseCorner{1750, 140};

    explicit RankingBoard(const Place& place);

private:
    void put_row(int number, const RankingEntry& entry);
};

}  // namespace tefo
