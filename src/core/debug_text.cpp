/*
 * Describes a game as Japanese text for the debug panel. `describe_game` runs the skill
 * computation again on skills of its own and has it record its steps, so the figures that the game
 * holds are not touched. Each step becomes one line, and after a blank line come the season's
 * figures, without those that are still unset.
 */
#include "core/debug_text.h"

#include <fmt/core.h>

#include "core/comma_list.h"
#include "core/skill_model.h"

namespace tefo {
namespace {

std::string_view japanese_crop_name(int vegeNo) {
    static constexpr std::array<std::string_view, kCropCount> kNames{
        "パッションフルーツ", "ジャガイモ", "キャベツ", "ニンジン", "トマト",
        "インゲン",           "ササゲ",     "タマネギ", "ケール",   "コーヒー豆"};
    // Crop numbers start at 1 and the array at 0, so crop 5 is read at index 4. A number that is
    // no crop, such as 0 for none, gives an empty name.
    return is_crop(vegeNo) ? kNames[vegeNo - 1] : "";
}

std::string step_line(const SkillStep& step, const GameData& data) {
    const std::string motivation = number_text(step.skills.motivation_skill);
    const std::string management = number_text(step.skills.management_skill);
    const std::string cultivation = number_text(step.skills.cultivation_skill);
    // Both kinds of cap return before the scene is looked up below, so `sceneNo` is used for the
    // other steps only.
    if (step.kind == SkillStep::Kind::final_cap) return fmt::format("最終モチベー合計={}\n", motivation);
    if (step.kind == SkillStep::Kind::first_cap) {
        return fmt::format("中間モチベー合計={} 中間経営スキル={} 中間栽培スキル={}\n", motivation, management,
                           cultivation);
    }
    return fmt::format(
        "({}) モチベーポイント={} モチベー合計={} モチベー達成率={} "
        "経営ポイント={} 経営スキル={} 栽培ポイント={} 栽培スキル={}\n",
        data.scene(step.sceneNo).name, number_text(step.motivation), motivation,
        number_text(step.skills.motivation_par), number_text(step.management), management,
        number_text(step.cultivation), cultivation);
}

std::string figure_lines(const GameState& state) {
    std::string text;
    // `field` may be whatever `field_text` takes: a number, a text, or an array, which comes out
    // joined by commas.
    const auto line = [&](bool shown, std::string_view caption, const auto& field) {
        if (shown) text += fmt::format("{}{}\n", caption, field_text(field));
    };
    const auto crop_line = [&](std::string_view caption, const auto& pair) {
        // The first figure decides for the pair: while it is 0, the whole line is left out.
        if (pair[0] == 0) return;
        text += fmt::format("{} {}= {}\u3000{}={}\n", caption, japanese_crop_name(state.use_vegetable[0]),
                            number_text(pair[0]), japanese_crop_name(state.use_vegetable[1]), number_text(pair[1]));
    };
    line(true, "持ち金 = ", state.money);
    crop_line("販売価格", state.price_vegetable);
    crop_line("収穫量", state.crop_vegetable);
    crop_line("コスト", state.cost_vegetable);
    crop_line("品質", state.quality_vegetable);
    // For the lists, the first element alone tells whether there is something to show.
    line(state.business_meeting[0] != 0,
         "お見合い (種、農耕具、輸出、農薬、銀行、肥料、仲買人)=", state.business_meeting);
    line(state.quiz_ans[0] != 0, "クイズ =", state.quiz_ans);
    line(state.seed_shop[0] != 0, "ショップ (標準種左,高品質種左,標準種右,高品質種右,農薬,クワ)=", state.seed_shop);
    line(state.aisatu_cu != 0, "あいさつ=", state.aisatu_cu);
    line(!state.meet_buyer[0].empty(), "バイヤー=", state.meet_buyer);
    line(state.sakuzuke_point != 0, "作付けポイント(0.9～1.05)=", state.sakuzuke_point);
    return text;
}

}  // namespace

std::string describe_game(const GameState& state, const GameData& data) {
    Skills skills;
    std::vector<SkillStep> steps;
    // `std::nullopt` leaves no scene out, so the steps cover all that is registered.
    compute_skills(skills, state, data, std::nullopt, &steps);
    std::string text;
    for (const SkillStep& step : steps) text += step_line(step, data);
    return text + '\n' + figure_lines(state);
}

}  // namespace tefo
