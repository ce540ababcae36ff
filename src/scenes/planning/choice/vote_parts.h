#pragma once

#include <array>

#include "core/rules/crop_vote.h"
#include "scenes/planning/crop_card.h"
#include "ui/help.h"

// The smaller things that only the vote shows.
namespace tefo {

/// Lies over a card and picks it. The card rises a little under the pointer while it can be picked.
class CardButton final : public Node {
public:
    CardButton(const Place& place, CropCard& card);

    void pointer_changed() override;

private:
    CropCard& card_;
};

/// Four card backs that gather, are shuffled and go back to their places. It then removes itself and calls `done`.
class DealAnimation final : public Node {
public:
    DealAnimation(const Place& place, const std::array<Point, kVoteCards>& places, Action done);
};

/// Pictures of what the family weighs, which come and go over its heads while it talks a tie through.
class Discussion final : public Node {
public:
    explicit Discussion(const Place& place);
};

/// The instruction along the foot of the table. Its position is the middle of its top edge.
class VoteCaption final : public Node {
public:
    explicit VoteCaption(const Place& place);

    void show(Words words);
};

/// The panel that says what to weigh before the vote. It is drawn in stage coordinates.
class VoteExplanation final : public Node {
public:
    /// Where its OK button belongs.
    static constexpr Point kButton{910, 1000};

    explicit VoteExplanation(const Place& place);
};

void add_vote_help(HelpBoard& board);

}  // namespace tefo
