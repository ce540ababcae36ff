/*
 * Gives each step of the accounts its look, from a table indexed by the value of `Step`, and its
 * amount, from the matching figure of `Accounts`.
 */
#include "scenes/accounts/steps.h"

#include "core/numbers.h"
#include "stage/palette.h"

namespace tefo {

const StepLook& look_of(Step step) {
    // The rows must stay in the order of `Step`. The table is static, so the returned reference
    // stays valid.
    static const std::array<StepLook, 6> looks{{
        {"income", palette::kDeepLake, "accounts/steps#income"},
        {"cost", palette::kDeepTomato, "accounts/steps#cost"},
        {"profit", palette::kDeepLeaf, "accounts/steps#profit"},
        {"expenses", palette::kPlum, "accounts/steps#living"},
        {"remaining", palette::kDeepSoil, "accounts/steps#remaining"},
        {"savings", palette::kDeepLeaf, "accounts/steps#savings"},
    }};
    return looks.at(static_cast<std::size_t>(step));
}

int total_of(Step step, const Accounts& accounts) {
    switch (step) {
        case Step::income: return whole(accounts.income());
        case Step::cost: return whole(accounts.cost());
        case Step::profit: return whole(accounts.profit());
        case Step::living: return whole(accounts.sikatu);
        case Step::remaining: return whole(accounts.remaining());
        // The savings fall through to `new_money`, which is returned without `whole`.
        case Step::savings: break;
    }
    return accounts.new_money();
}

}  // namespace tefo
