#pragma once

#include <string>

#include "stage/picture.h"
#include "stage/text.h"
#include "ui/buttons.h"

namespace tefo {

/// The picture of a seed item, or of a tool, about its centre.
std::string seed_art(int item);
std::string tool_art(int tool);

/// One thing on a shelf of the shop: its name, picture, price and BUY button. Its position is the middle of its top.
class ShopPanel final : public Node {
public:
    ShopPanel(const Place& place, double width);

    Picture& crop_box;
    StateButton& buy_btn;

    void show_seed(int item, int price);
    void show_tool(int tool, double price);
    /// Withdraws BUY, and says why in its place.
    void withdraw(const Words& reason);
    /// Withdraws BUY, and ticks the thing off as bought.
    void mark_bought();

private:
    void show(const Words& name, const std::string& art, double price);

    Text& crop_name_;
    Text& price_num_;
    Text& reason_;
    Node& bought_;
};

}  // namespace tefo
