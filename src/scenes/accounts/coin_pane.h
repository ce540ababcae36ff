#pragma once

#include "scenes/accounts/steps.h"
#include "ui/widget.h"

namespace tefo {

/// A frame behind some columns of coins, in the colour of their step, headed by its picture and caption. It starts
/// hidden.
class CoinPane final : public Widget {
public:
    explicit CoinPane(const Place& place);

    /// Shows it between two x of the stage.
    void enclose(Step step, double left, double right);
    /// Shows it between two x of the stage as a thin frame alone, with no heading, for coins whose step the lit row of
    /// the ledger names.
    void surround(Step step, double left, double right);
    /// The left and right edges on the stage, while it is shown.
    double left() const { return x; }
    double right() const { return x + width_; }

private:
    void draw(Step step, double left, double right, double heading, double foot);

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
