#pragma once

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

// Throughout, `vege_ptr` is the crop being sold: 0 the first, 1 the second.

enum class Side { right, left };

/// The two middle men who come for a crop, each by his letter from 'A' to 'H'.
struct Buyers {
    char man_r = 0;
    char man_l = 0;

    char on(Side side) const { return side == Side::right ? man_r : man_l; }
    bool operator==(const Buyers&) const = default;
};

struct Offer {
    /// Tefo per kg.
    double price = 0;
    /// Tefo for the whole harvest.
    int t_price = 0;
};

struct Offers {
    Offer right;
    Offer left;
    /// What taking the right buyer books a kilo at: the harvest price, or his own offer where the seed moved it.
    double right_pays = 0;
};

struct TakingsVerdict {
    bool good = false;
    /// The motivation points that the scene loses.
    int penalty = 0;

    bool operator==(const TakingsVerdict&) const = default;
};

/// On route 3 the seed company takes the first crop at its harvest price.
bool is_sold_without_offers(const GameState& game, int vege_ptr);

/// `previous_right` came for the first crop, or is 0. `draw`, from 0 to 1, may bring 'G' for a crop of high quality.
Buyers choose_buyers(const GameState& game, const GameData& data, int vege_ptr, double management_skill,
                     char previous_right, double draw);

Offers make_offers(const GameState& game, const GameData& data, int vege_ptr, double management_skill, char man_l);

/// Books the sale at what the taken buyer pays, and judges the choice against what the right buyer pays: taking the
/// worse of the two costs a management point.
void sell_crop(GameState& game, int vege_ptr, Side taken, const Offers& offers);

/// Holds the takings of both crops against what their standard yields fetch at their standard prices.
TakingsVerdict judge_takings(const GameState& game, const GameData& data);

/// Both crops are sold: the season is counted, and the enrolment in the training ends with it.
void end_season(GameState& game);

}  // namespace tefo
