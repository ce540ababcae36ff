#pragma once

#include <array>
#include <string>

namespace tefo {

/// Values of `farmers_type`.
enum FarmerType : int { kYouths = 1, kMiddles, kWomen, kSeniors };

/// Values of `route_type`: the training course, the project, the seed company, or none of them.
enum RouteType : int { kCourseRoute = 1, kProjectRoute, kCompanyRoute, kNoHelpRoute };

/// Crop numbers (`vegeNo`). 0 stands for no crop.
enum CropNumber : int {
    kPassionFruit = 1,
    kPotato,
    kCabbage,
    kCarrot,
    kTomato,
    kFrenchBean,
    kCowpea,
    kBulbOnion,
    kKale,
    kCoffee,
};
inline constexpr int kCropCount = kCoffee;

constexpr bool is_crop(int vegeNo) {
    return vegeNo >= 1 && vegeNo <= kCropCount;
}

/// Indices of `business_meeting`. The roulette numbers the same partners from 1.
enum PartnerIndex : int {
    kSeedPartner,
    kToolsPartner,
    kExportPartner,
    kPesticidePartner,
    kBankPartner,
    kFertiliserPartner,
    kMiddlemanPartner,
};
inline constexpr int kPartnerCount = kMiddlemanPartner + 1;

/// Indices of `seed_shop`: the seed of crop 0 or 1, and the two other inputs.
constexpr int standard_seed_index(int crop) {
    return 2 * crop;
}
constexpr int quality_seed_index(int crop) {
    return 2 * crop + 1;
}
inline constexpr int kPesticideIndex = 4;
inline constexpr int kToolsIndex = 5;

/// The scenes that give points (`sceneNo`): the indices of `ScenePoints`.
enum SceneNumber : int {
    kRouteStartScene,
    kOpeningAccountsScene,
    kMeetingScene,
    kQuizScene,
    kSurveyScene,
    kCropSelectionScene,
    kTrainingScene,
    kPurchaseScene,
    kPlantingScene,
    kHarvestScene,
    kSalesScene,
    kClosingAccountsScene,
};
inline constexpr int kSceneCount = kClosingAccountsScene + 1;

/// The `shuukai` of a game that has been ranked.
inline constexpr int kFinishedGame = 4;

using ScenePoints = std::array<double, kSceneCount>;
using QuizAnswers = std::array<int, 6>;

/// Everything that one game is: what a save slot stores, under the names that it has there. A new field is also listed
/// in saved_fields.h.
struct GameState {
    std::string farmers_name;
    /// A `FarmerType`; 0 on the type screen before a pick.
    int farmers_type = kYouths;
    /// A `RouteType`.
    int route_type = kCourseRoute;
    /// The season. It rises after each sales, so the closing accounts see 2 or 3; it is 4 once the game is ranked.
    int shuukai = 1;
    /// Only saved and restored.
    int award_type = 1;

    /// [0] and [1] this season's crops, [2] and [3] those of the season before.
    std::array<int, 4> use_vegetable{};
    /// The crop whose shop each family member visited in the market survey, or 0.
    std::array<int, 4> shop_vegetable{};
    /// 1 during a season opened through the door walk on route 1.
    int einou_kenshuu = 0;
    /// 1 after the over-confident answer to the officer's question.
    int einou_question = 0;
    /// 1 the partner takes part, 2 that is in doubt after the quiz, 0 the partner stays home.
    int wife_join = 1;
    /// See rules/quiz_codes.h.
    QuizAnswers quiz_ans{};
    /// 1 for each partner met.
    std::array<int, kPartnerCount> business_meeting{};
    int money = 0;

    // For each of the two crops: tefo per kg, kg harvested, tefo spent on inputs, quality from 1 to 5.
    std::array<double, 2> price_vegetable{};
    std::array<double, 2> crop_vegetable{};
    std::array<double, 2> cost_vegetable{};
    std::array<int, 2> quality_vegetable{};
    /// 1 for each input bought.
    std::array<int, 6> seed_shop{};

    // Motivation (`root_check`), management and cultivation points of seasons 1 and 2.
    ScenePoints root_check1{};
    ScenePoints root_check2{};
    ScenePoints management1{};
    ScenePoints management2{};
    ScenePoints cultivation1{};
    ScenePoints cultivation2{};
    /// The hearts last shown, and the motivation at that time.
    int bak_motivation_skill = 0;
    double bak_motivation_skill2 = 0;

    /// The villagers greeted on the door walk, and each one's greeting counter.
    int aisatu_cu = 0;
    std::array<int, 7> aisatu_dt{};
    /// Visits to the in-field training this season.
    int training_vege_cu = 0;
    /// Only saved and restored.
    int tefo_saigai_cu = 0;
    /// 0 or 2: where last year's pair of crops starts among the farmer type's four.
    int einou_vptr = 0;
    /// The factor that the planting game puts on the harvest.
    double sakuzuke_point = 1;
    /// The last harvest event: 1 none, 2 good, 3 bumper, 4 poor harvest, pests or disease; 0 before the first.
    int slot_atari = 0;
    /// What each season's household shop took and what it left; -1 until it is done.
    std::array<int, 2> end_shop{-1, -1};
    std::array<int, 2> end_money{-1, -1};
    /// The letters of the right and the left buyer of crop 0, then of crop 1.
    std::array<std::string, 4> meet_buyer{};
    /// The first season's route, from its closing accounts on; 0 before.
    int route_type1 = 0;
    /// 1 when a partner card was clicked at the first season's meeting.
    int forum_click = 0;
    /// The profit of last year, of season 1 and of season 2.
    std::array<double, 3> total_profit{};
    /// The motivation that the current scene can give: the meter's yardstick.
    int max_motivation = 0;
    int start_money = 0;

    // The points of the season in play.
    ScenePoints& root_check() { return shuukai == 1 ? root_check1 : root_check2; }
    ScenePoints& management() { return shuukai == 1 ? management1 : management2; }
    ScenePoints& cultivation() { return shuukai == 1 ? cultivation1 : cultivation2; }

    bool operator==(const GameState&) const = default;
};

}  // namespace tefo
