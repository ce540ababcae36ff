#pragma once

#include <vector>

#include "scenes/production/shop_panel.h"
#include "ui/widget.h"

namespace tefo {

/// A shelf of the shop with a row of panels and a tab on its top edge. At "demo" nothing on it acts; at "on" it is in
/// front, and its arrows move a row that is longer than the shelf; at "off" its tab asks for it to be brought to the
/// front.
class ShopStrip final : public Widget {
public:
    struct Layout {
        Words title;
        std::string_view icon;
        Color color;
        double tab_x;
        int panels;
        int in_view;
        /// From one panel to the next.
        double step;
    };

    ShopStrip(const Place& place, const Layout& layout);

private:
    /// All but the tab: what a shelf behind the other does not show.
    Node& shelf_;

public:
    /// The row; at x 0 its first panel is the first in view.
    Node& s_panel;
    Action on_select;

    /// Panels count from 1.
    ShopPanel& panel(int number) const { return *panels_.at(number - 1); }
    /// How many of the panels the arrows can reach.
    void set_length(int panels) { last_position_ = panels - layout_.in_view; }
    /// Before the other shelf, with all on it shown; or behind it, with only its tab above it.
    void stand(bool in_front);

private:
    PushButton& place_arrow(std::string_view name, double at_x, const ButtonLook& look, int by);
    void step(int by);
    void put_btn();

    Layout layout_;
    std::vector<ShopPanel*> panels_;
    PushButton& return_btn_;
    PushButton& next_btn_;
    int scr_pos_ = 0;
    int last_position_ = 0;
    /// No step is running.
    bool click_okf_ = true;
};

}  // namespace tefo
