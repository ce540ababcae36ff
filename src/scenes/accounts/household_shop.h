#pragma once

#include "core/rules/household.h"
#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// Seven things for the family, each bought with a click and given back with another. Placed at the origin, it waits
/// out of sight until it rises.
class HouseholdShop final : public Widget {
public:
    explicit HouseholdShop(const Place& place);

    StateButton& ok_btn;
    /// Something has been bought or given back.
    Action on_change;

    void rise();
    void sink();
    /// Between these two the items take clicks. Closing records the spending.
    void open();
    void close();
    bool sold_nothing() const { return game().money == start_money_; }

private:
    struct Item {
        Pressable* card = nullptr;
        /// "on" while the item is bought.
        Clip* panel = nullptr;

        bool bought() const { return panel->label() == "on"; }
    };

    Item place_item(std::size_t shelf, Ware ware);
    void use_panel_click(std::size_t shelf);
    void show_money();

    Text& what_money_;
    std::array<Item, kShelfCount> items_;
    int start_money_ = 0;
};

}  // namespace tefo
