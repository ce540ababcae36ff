#pragma once

#include "core/rules/survey.h"
#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// One talk at a stall, over the street: the crop and its price, and a column of questions and answers that come up
/// one by one. The column scrolls by arrows, or on a phone by dragging. A tap anywhere else calls `on_close`.
class ShopDialogue final : public Widget {
public:
    ShopDialogue(const Place& place, int vegeNo, int member, Action on_close);

    /// What a talk at this stall shows first, hidden in `host` where the talk will be, so that it can be rasterised
    /// while the member walks up. Remove it when the talk begins.
    static Node& rehearse(Node& host, int vegeNo, double price);

private:
    /// Gives the line's height.
    double place_line(const StallLine& line, double top, Figure& trader, std::string_view speaker);
    void scroll_by(int lines);
    void offer_arrows();

    Node* line_in = nullptr;
    PushButton* houkou_U = nullptr;
    PushButton* houkou_D = nullptr;
    /// How far each line's top lies below the first one's.
    std::vector<double> line_scr;
    int scr_ptr = 0;
    double start_line_y = 0;
};

}  // namespace tefo
