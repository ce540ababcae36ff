#pragma once

#include "ui/widget.h"

namespace tefo {

/// The four who survey, in the order of their turns, each with the crop whose stall they have gone to.
class TurnList final : public Widget {
public:
    static constexpr Point kCorner{16, 190};

    explicit TurnList(const Place& place);

    /// Puts a member forward; 0 puts nobody forward.
    void light(int member);
    void note_visit(int member, int vegeNo);

private:
    struct Row {
        Box* plate = nullptr;
        Node* turn = nullptr;
    };

    /// By member, from 0.
    std::array<Row, 4> rows_;
};

}  // namespace tefo
