/*
 * Hands each listed field of a game state, with its name, to a visitor in one fixed order. `State`
 * is deduced, so the same list serves code that fills a state and code that only reads a const
 * one. The visitor is called as one object throughout and can gather results between calls. What
 * it returns is ignored, so it cannot end the walk early except by throwing.
 */
#pragma once

#include "core/game_state.h"

namespace tefo {

/// Calls `visit(name, field)` for every field of a `GameState` (const or not), in the order of the save record.
template <typename State, typename Visitor>
void for_each_saved_field(State& state, Visitor&& visit) {
    // The visitor must accept each field's own type: single numbers such as `route_type` as well
    // as arrays such as `root_check1`.
    visit("farmers_name", state.farmers_name);
    visit("farmers_type", state.farmers_type);
    visit("route_type", state.route_type);
    visit("shuukai", state.shuukai);
    visit("award_type", state.award_type);
    visit("use_vegetable", state.use_vegetable);
    visit("shop_vegetable", state.shop_vegetable);
    visit("einou_kenshuu", state.einou_kenshuu);
    visit("einou_question", state.einou_question);
    visit("wife_join", state.wife_join);
    visit("quiz_ans", state.quiz_ans);
    visit("business_meeting", state.business_meeting);
    visit("money", state.money);
    visit("price_vegetable", state.price_vegetable);
    visit("crop_vegetable", state.crop_vegetable);
    visit("cost_vegetable", state.cost_vegetable);
    visit("quality_vegetable", state.quality_vegetable);
    visit("seed_shop", state.seed_shop);
    // These six arrays hold the scene points from which `compute_skills` rebuilds the skills,
    // which is why no skill is listed itself.
    visit("root_check1", state.root_check1);
    visit("root_check2", state.root_check2);
    visit("management1", state.management1);
    visit("management2", state.management2);
    visit("cultivation1", state.cultivation1);
    visit("cultivation2", state.cultivation2);
    visit("bak_motivation_skill", state.bak_motivation_skill);
    visit("bak_motivation_skill2", state.bak_motivation_skill2);
    visit("aisatu_cu", state.aisatu_cu);
    visit("aisatu_dt", state.aisatu_dt);
    visit("training_vege_cu", state.training_vege_cu);
    visit("tefo_saigai_cu", state.tefo_saigai_cu);
    visit("einou_vptr", state.einou_vptr);
    visit("sakuzuke_point", state.sakuzuke_point);
    visit("slot_atari", state.slot_atari);
    // A negative entry means that the season's shop is still to come, so the sign has to survive
    // saving.
    visit("end_shop", state.end_shop);
    visit("end_money", state.end_money);
    visit("meet_buyer", state.meet_buyer);
    visit("route_type1", state.route_type1);
    visit("forum_click", state.forum_click);
    visit("total_profit", state.total_profit);
    visit("max_motivation", state.max_motivation);
    visit("start_money", state.start_money);
}

}  // namespace tefo
