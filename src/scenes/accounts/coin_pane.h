#pragma once

#include "scenes/accounts/steps.h"
#include "ui/widget.h"

namespace tefo {

/// A frame behind some columns of coins, headed by the picture, the caption and the total of their step. It starts
/// hidden.
class CoinPane final : public Widget {
public:
    /// The room that an illustration takes, at the right end.
    static constexpr double kIllustrationRoom = 340;

    explicit CoinPane(const Place& place);

    /// Shows it between two x of the stage.
    void enclose(Step step, double left, double right);
    /// The left and right edges on the stage, while it is shown.
    double left() const { return x; }
    double right() const { return x + width_; }
    /// Adds a large picture and gives its place on the stage.
    Point illustrate(std::string_view art);

private:
    double width_ = 0;
};

/// A sum on a card, for a page that the coins leave empty: the total of a step, less that of the next, is that of the
/// one after. The income less the cost is the profit, and the profit less the living cost is what remains.
class SumSlip final : public Widget {
public:
    static constexpr Size kSize{384, 544};

    explicit SumSlip(const Place& place);

    /// `first` is the income or the profit.
    void write(const Accounts& accounts, Step first);
};

}  // namespace tefo
