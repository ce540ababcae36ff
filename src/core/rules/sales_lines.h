#pragma once

#include <string>

#include "core/rules/sales.h"

namespace tefo {

/// The turns that the middle men take. The values are the `type` lists of the fixed lines in the sales file.
enum class LineSlot {
    right_greets,
    left_greets,
    /// Assesses the first crop, and says that he would pay more for the second.
    right_bids,
    /// The other way round.
    left_bids,
    after_sale,
    // Only where the seed company takes the crop.
    company_insists,
    rival_regrets,
    company_pays,
};

/// Where a line stands in the sales file.
struct LineCode {
    int data = 0;
    int type = 0;
    std::string group;

    bool operator==(const LineCode&) const = default;
};

/// The sale of one crop, as far as it has come.
struct Deal {
    int vege_ptr = 0;
    Buyers buyers;
    /// The letter of the buyer taken, or 0.
    char click_man = 0;
};

/// The price level `HML`: 'H' above the crop's standard price, 'L' below four fifths of it, else 'M'.
char sale_price_level(const GameState& game, const GameData& data, int vege_ptr);

LineCode choose_line(const GameState& game, const GameData& data, const Deal& deal, LineSlot slot);
/// The words of the line chosen, with the takings in place of the "@" of the company's payment.
std::string buyer_line(const GameState& game, const GameData& data, const Deal& deal, LineSlot slot);

/// Rounded to hundredths, without trailing zeros, as the language writes it: "0.6", "1.37", "2"; "0,6" in French.
std::string unit_price_text(double price);

}  // namespace tefo
