#pragma once

#include "scenes/accounts/steps.h"
#include "ui/widget.h"

namespace tefo {

/// One row of the ledger at the left of the accounts: a step's picture, caption and figures. "on" lights it and "off"
/// dims it.
class StepTitle final : public Widget {
public:
    static constexpr Size kSize{506, 118};

    /// The top left of row 0, 1 or 2.
    static constexpr Point corner(std::size_t row) { return {18, 300 + 132.0 * static_cast<double>(row)}; }

    explicit StepTitle(const Place& place);

    /// Heads it with a step, as yet without figures.
    void name_step(Step step);
    /// Writes one crop's share, in that crop's column.
    void write_share(std::size_t v, int vegeNo, double amount);
    void write_total(int amount);

private:
    Box& card_;
    Node& content_;
    Node& pointer_;
    Step step_ = Step::income;
    std::array<bool, 2> written_{};
};

/// The head of the ledger: the two crops, and how much of each was harvested.
void place_harvests(Node& screen, const Accounts& accounts);

/// Makes a row of the ledger a button.
Node& place_review_button(Node& holder, std::string_view name, Step step, std::size_t row, Action clicked);

/// A hand that points at the rows of the ledger in turn while the player does nothing, and then brings back the hint.
/// "on" starts it, "sekashi" starts its wait afresh, and "taiki" ends it.
class HurryHint final : public Widget {
public:
    HurryHint(const Place& place, Clip& com1);
};

}  // namespace tefo
