/*
 * Chooses what a buyer says at each turn of a sale and fetches the words. choose_line turns the
 * route, the deal and the price level into a LineCode, and buyer_line looks that code up in the
 * sales file. The price level comes from price_vegetable, which sell_crop overwrites, so bids are
 * judged by the harvest price and the remark after the sale by the price paid.
 */
#include "core/rules/sales_lines.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "platform/catalog.h"

namespace tefo {
namespace {

// The `data` levels of the sales file.
enum Level : int { kGreetings, kHighQuality, kMiddleQuality, kLowQuality, kRemarks, kFixedLines };

LineCode fixed_line(LineSlot slot, std::string group) {
    // The slot's number is the index in the file, so reordering LineSlot would fetch other lines.
    return {kFixedLines, static_cast<int>(slot), std::move(group)};
}

/// "1" the market is full, "2" a normal year, "3" short supply.
std::string market_band(int slot_atari) {
    if (slot_atari == 1) return "2";
    // 0, 2 and 3 mean a full market; negative numbers and those above 3 mean short supply.
    return slot_atari >= 0 && slot_atari <= 3 ? "1" : "3";
}

LineCode greeting(const GameState& game, const Deal& deal, LineSlot slot) {
    if (game.route_type == kProjectRoute) return fixed_line(slot, deal.vege_ptr == 0 ? "O1" : "O2");
    const std::string crop = std::to_string(game.use_vegetable.at(deal.vege_ptr));
    if (slot == LineSlot::left_greets) return {kGreetings, 0, deal.buyers.man_l + crop};
    if (deal.buyers.man_r == 'G') return {kGreetings, 0, "G"};
    // On the course route buyer 'C' greets with the group "C" plus the crop number; on the others
    // the doubled letter selects a separate set.
    return {kGreetings, 0, game.route_type == kCourseRoute ? deal.buyers.man_r + crop : "CC" + crop};
}

LineCode assessment(const GameState& game, const Deal& deal, char HML) {
    // The cap of 3 keeps the project route out of the high-quality lines.
    const int quality = std::min(game.quality_vegetable.at(deal.vege_ptr), game.route_type == kProjectRoute ? 3 : 5);
    const int level = quality >= 4 ? kHighQuality : quality == 3 ? kMiddleQuality : kLowQuality;
    const bool praises_seed = deal.buyers.man_r == 'G' && level == kHighQuality && HML == 'H';
    // The second crop uses "BB" even when 'G' came for it. For quality 4, level 'H' and slot_atari
    // 5 the code is kHighQuality, 0, "BB3".
    const std::string speaker = deal.vege_ptr == 1 ? "BB" : praises_seed ? "G" : "AA";
    return {level, HML == 'H' ? 0 : 1, speaker + market_band(game.slot_atari)};
}

}  // namespace

char sale_price_level(const GameState& game, const GameData& data, int vege_ptr) {
    const double price = game.price_vegetable.at(vege_ptr);
    const double n_price = data.crop(game.use_vegetable.at(vege_ptr)).n_price;
    if (price > n_price) return 'H';
    return price < 0.8 * n_price ? 'L' : 'M';
}

LineCode choose_line(const GameState& game, const GameData& data, const Deal& deal, LineSlot slot) {
    using enum LineSlot;
    // This comes first because every turn of the company's purchase, greetings included, has a
    // fixed line.
    if (is_sold_without_offers(game, deal.vege_ptr)) return fixed_line(slot, "C");
    if (slot == right_greets || slot == left_greets) return greeting(game, deal, slot);

    const char HML = sale_price_level(game, data, deal.vege_ptr);
    if (slot == after_sale) {
        if (game.route_type == kProjectRoute && deal.vege_ptr == 0) return fixed_line(slot, "O1");
        return {kRemarks, 0, deal.click_man == 'D' && HML == 'H' ? "HD" : std::string{HML}};
    }
    const bool speaks_first = slot == (deal.vege_ptr == 0 ? right_bids : left_bids);
    // The buyer who does not open gets "Opp", filed under kHighQuality whatever the crop's
    // quality.
    return speaks_first ? assessment(game, deal, HML) : LineCode{kHighQuality, 0, "Opp"};
}

std::string buyer_line(const GameState& game, const GameData& data, const Deal& deal, LineSlot slot) {
    const LineCode code = choose_line(game, data, deal, slot);
    std::string line = data.sales_line(code.data, code.type, code.group);
    // A line without the mark stays as it is. Index 0 is enough, since the company buys only the
    // first crop.
    if (const auto mark = line.find('@'); slot == LineSlot::company_pays && mark != std::string::npos) {
        line.replace(mark, 1, shown_number(whole(game.crop_vegetable[0] * game.price_vegetable[0])));
    }
    return line;
}

std::string unit_price_text(double price) {
    return shown_number(std::round(price * 100) / 100);
}

}  // namespace tefo
