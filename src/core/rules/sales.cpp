/*
 * Takes a harvested crop from the choice of two buyers to the booked sale, then judges the
 * season's takings. choose_buyers names the pair, make_offers prices them from the harvest price,
 * and sell_crop overwrites that same price_vegetable entry with the price paid. Offers must
 * therefore be made before the sale, and judge_takings must wait until both crops are sold.
 */
#include "core/rules/sales.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tefo {
namespace {

constexpr double kHundredth = 0.01;

char regular_buyer(int vegeNo) {
    if (vegeNo == kTomato || vegeNo == kBulbOnion) return 'A';
    if (vegeNo == kPotato || vegeNo == kCabbage || vegeNo == kCarrot) return 'B';
    return 'C';
}

/// A crop from saved seed stays under the standard price, and one from high-quality seed above it.
double by_seed(double price, const GameState& game, int vege_ptr, double n_price) {
    // Neither flag set means saved seed. With a standard price of 2.00, saved seed turns 2.30 into
    // 1.99 and high-quality seed turns 1.80 into 2.01; standard seed alone leaves the price as it
    // is.
    const bool standard = game.seed_shop.at(standard_seed_index(vege_ptr)) != 0;
    const bool high_quality = game.seed_shop.at(quality_seed_index(vege_ptr)) != 0;
    if (!standard && !high_quality && price >= n_price) return n_price - kHundredth;
    if (high_quality && price <= n_price) return n_price + kHundredth;
    return price;
}

}  // namespace

bool is_sold_without_offers(const GameState& game, int vege_ptr) {
    return game.route_type == kCompanyRoute && vege_ptr == 0;
}

Buyers choose_buyers(const GameState& game, const GameData& data, int vege_ptr, double management_skill,
                     char previous_right, double draw) {
    if (game.route_type == kProjectRoute && vege_ptr == 0) return {'E', 'F'};
    if (is_sold_without_offers(game, vege_ptr)) return {'H', 'D'};
    // The crops left here are both of the route without help and the second of routes 2 and 3.
    // Only the course route goes on to look at crop and quality.
    if (game.route_type != kCourseRoute) return {'C', 'F'};

    const int vegeNo = game.use_vegetable.at(vege_ptr);
    const char regular = regular_buyer(vegeNo);
    if (game.quality_vegetable.at(vege_ptr) <= 3) return {regular, regular == 'B' ? 'E' : 'F'};

    // Skill equal to the crop's price rating gives 0.5, and 5 points below it gives 0.25, so
    // greater skill makes 'G' rarer. Above 10 points of lead no draw reaches the threshold.
    const double threshold = 0.5 + (management_skill - data.crop(vegeNo).price) / 20;
    const bool seed_praiser_comes = draw >= threshold && previous_right != 'G';
    const bool keeps_well = regular == 'B' || vegeNo == kBulbOnion;
    return {seed_praiser_comes ? 'G' : regular, keeps_well ? 'D' : 'F'};
}

Offers make_offers(const GameState& game, const GameData& data, int vege_ptr, double management_skill, char man_l) {
    const bool outbids = man_l == 'D';
    const double harvest_price = game.price_vegetable.at(vege_ptr);
    const double unmoved = cut_to_hundredths(harvest_price);
    // 'D' adds skill / 200, so skill 20 raises his bid by 0.10. Any other left buyer goes above
    // the harvest price only with skill over 15: at skill 5 he bids 0.05 less.
    double left = cut_to_hundredths(unmoved + (outbids ? management_skill : management_skill - 15) / 200);

    const double n_price = data.crop(game.use_vegetable.at(vege_ptr)).n_price;
    const double right = by_seed(unmoved, game, vege_ptr, n_price);
    left = by_seed(left, game, vege_ptr, n_price);
    // by_seed can pull both bids to the same price, such as 1.99, which would leave nothing to
    // choose between. The left one then moves by a hundredth, up for 'D' and down for the others.
    if (left == right) left += outbids ? kHundredth : -kHundredth;
    left = cut_to_hundredths(left);

    const auto offer = [count = game.crop_vegetable.at(vege_ptr)](double price) {
        return Offer{price, whole(std::floor(count * price))};
    };
    // Unless the seed moved his offer, the right buyer pays the harvest price itself, before its cut to hundredths.
    return {offer(right), offer(left), right == unmoved ? harvest_price : right};
}

void sell_crop(GameState& game, int vege_ptr, Side taken, const Offers& offers) {
    const double left = offers.left.price;
    const double right = offers.right_pays;
    // Equal prices cost nothing. The comparison uses right_pays, which can differ from the right
    // offer's price by the part below a hundredth.
    if (taken == Side::left ? left < right : left > right) game.management()[kSalesScene] -= 1;
    game.price_vegetable.at(vege_ptr) = taken == Side::left ? left : right;
}

TakingsVerdict judge_takings(const GameState& game, const GameData& data) {
    double norm = 0;
    double takings = 0;
    for (const int k : {0, 1}) {
        const CropRecord& record = data.crop(game.use_vegetable.at(k));
        norm += record.n_price * record.crop;
        takings += game.price_vegetable.at(k) * game.crop_vegetable.at(k);
    }
    // Each factor not reached costs a point. With a norm of 1000, takings of 1300 miss 1.8 and
    // 1.5: penalty 2, not good. Takings of 1500 miss only 1.8, so they are good and still cost 1.
    const auto missed =
        std::ranges::count_if(std::array{1.8, 1.5, 1.25, 1.0}, [&](double factor) { return takings < norm * factor; });
    return {.good = missed <= 1, .penalty = static_cast<int>(missed)};
}

void end_season(GameState& game) {
    ++game.shuukai;
    game.einou_kenshuu = 0;
}

}  // namespace tefo
