#pragma once

#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

// A seed item is a crop number for standard seed, and that number plus ten for high-quality seed.
constexpr bool is_quality_seed(int item) {
    return item > kCropCount;
}
constexpr int crop_of_seed(int item) {
    return is_quality_seed(item) ? item - kCropCount : item;
}

/// Tool 1 is the pesticide; the others are the farm tools.
inline constexpr int kPesticide = 1;
inline constexpr int kToolCount = 5;

/// One place on the seed shelf.
struct SeedOffer {
    int item = 0;
    /// Which of the season's two crops it is for, or -1 when it is shown for comparison only.
    int crop = -1;

    bool for_sale() const { return crop >= 0; }
};

/// The season's own seeds first, high quality too once the seed supplier has been met, then all the other crops.
std::vector<SeedOffer> seed_offers(const GameState& state);
int seed_price(const GameData& data, int item);
void record_seed(GameState& state, const SeedOffer& offer, int price);
bool has_seed(const GameState& state, int crop);
bool has_both_seeds(const GameState& state);

/// Whether its supplier has been met.
bool is_tool_for_sale(const GameState& state, int tool);
double tool_price(const GameState& state, const GameData& data, int tool);
/// A tool may not take the money that the missing seed needs. Once both crops have seed, nothing is refused.
bool is_tool_refused(const GameState& state, const GameData& data, int tool);
/// Sets the tool's flag and shares its cost between the crops. The money is taken later, when it lands in the cart.
void record_tool(GameState& state, const GameData& data, int tool);

}  // namespace tefo
