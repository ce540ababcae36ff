#pragma once

#include "ui/widget.h"

namespace tefo {

class Drawer;

/// A caption and an amount of money, which the player can also open to see the savings. Hosts send it:
/// - "on" (with a highlight) and "on0": show `str` and `coin`, and stay open;
/// - "on2" and "mot1": show the savings and stay open; "on_off": show them and close;
/// - "in": show the money left and close; when that is below zero, call `on_game_over`;
/// - "over": turn red; "over2": turn red with `str` and `coin`;
/// - "off": close; "taiki": be shut, silently.
class MoneyMeter final : public Widget {
public:
    /// Under the motivation meter.
    static constexpr Point kCorner{1606, 138};

    explicit MoneyMeter(const Place& place);

    Words str;
    int coin = 0;
    Action on_game_over;

    /// Overwrites the amount shown.
    void write_amount(int amount);

private:
    void write(const Words& caption, int amount);
    void open(Color color);
    void highlight();
    void show_total();

    Drawer& drawer_;
    Box& k_on_;
    Text& tit_;
    Text& kaz_;
    Node& to_mei_btn_;
    Node& mot_off_;
};

}  // namespace tefo
