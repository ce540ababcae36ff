#pragma once

#include <string>
#include <vector>

#include "core/rules/purchase.h"
#include "ui/scene.h"

namespace tefo {

class Cart;
class HelpButton;
class MoneyMeter;
class OwnedInputs;
class ShopPanel;
class ShopStrip;

/// The farm shop. After a tour of its two shelves the player buys seed for both crops and, from the suppliers met,
/// pesticide and tools. Each thing is paid for as it lands in the cart; spending more than there is ends the game.
class Purchase final : public Scene {
public:
    explicit Purchase(const Place& where);

private:
    struct Bought {
        std::string art;
        double price;
    };
    using CartLines = std::vector<Bought>;

    void furnish_counter();
    void furnish_campaign();
    void script_demonstration();
    void script_shop();
    void script_exit(int frame, std::string_view label, std::string_view card, SceneLabel next);

    void init_data();
    void set_demo();
    void set_seed_shop();
    void set_tool();
    void set_buy_btn();
    void buy_seed(int number);
    void buy_tool(int tool);
    void refuse();
    /// Brings one shelf before the other, and says what the shelf in front is for.
    void open_shelf(bool tools);
    void move_to_cart(ShopPanel& panel, const Bought& item, CartLines& lines);
    /// Lists the first two things of a kind.
    void put_cart(const CartLines& lines);
    void next_btn_market_click();

    const std::vector<SeedOffer> vege_dt = seed_offers(game());
    CartLines seeds_;
    CartLines tools_;
    TimerId alert_watch_ = TimerId::none;

    /// The two shelves, one before the other; their tabs stand side by side on top.
    Node& shelves_;
    ShopStrip& s_panel1;
    Node& under_com;
    ShopStrip& s_panel2;
    Node& counter;
    Text& hint_;
    Node& cart_list;
    Cart& cart;
    MoneyMeter& motiv;
    OwnedInputs* own_icon = nullptr;
    StateButton& next_btn;
    HelpButton& help_btn;
    Node& ex;
    Node& alert1;
};

}  // namespace tefo
