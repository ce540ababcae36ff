#pragma once

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

/// The family members, 1 to 4, in the order in which they go to the stalls.
inline constexpr std::array kSurveyTurns{3, 4, 2, 1};

/// The first visit to one of their stalls closes the other two.
bool is_sold_abroad(int vegeNo);

/// 1 low, 2 middle or 3 high, of a price rating from 0 to 10.
int market_price_level(double price);

struct StallLine {
    /// Of `line1` to `line6`: the odd ones are the visitor's questions, the even ones the answers.
    int number = 0;
    std::string text;
};

/// What is said at a stall. The quiz decides whether the trader has anything to tell, and what is asked.
std::vector<StallLine> stall_talk(const GameData& data, const QuizAnswers& quiz_ans, int vegeNo);

struct SurveyPoints {
    double motivation = 0;
    double management = 0;
};

SurveyPoints survey_points(const GameState& game);

/// How the survey went, as the family tells it afterwards.
enum class SurveyOutcome { learned_much, asked_too_little, wrong_aim };

SurveyOutcome survey_outcome(const QuizAnswers& quiz_ans);

/// What the member who surveyed a crop reports at home.
std::string survey_report(const GameState& game, const GameData& data, int vegeNo);

/// What the family can weigh the crops by.
enum class Category { difficulty, cost, price, retailers };
inline constexpr std::array kCategories{Category::difficulty, Category::cost, Category::price, Category::retailers};

/// Only what was picked in the quiz is talked about and compared.
bool is_weighed(const QuizAnswers& quiz_ans, Category category);

struct GraphBar {
    /// From the top, where the smallest value stands; equal values keep the order of the survey.
    int place = 0;
    /// Of ten.
    int blocks = 0;
};

/// The bar of each surveyed crop, in a category other than the retailers.
std::array<GraphBar, 4> graph_bars(const GameState& game, const GameData& data, Category category);

}  // namespace tefo
