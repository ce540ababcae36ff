#pragma once

#include <array>

#include "playtest/player.h"

namespace tefo {

/// How a whole game is to be played. Left as it is, it is careful play on route 1 twice: every answer, vote and offer
/// right, the four best crops surveyed, both trainings, the best inputs that can be paid, a full planting score, and
/// household shopping that keeps 100 back.
struct Plan {
    /// "en", "fr", "jp" or "sp", chosen in the language menu of a first start.
    std::string language = "en";
    int farmers_type = 1;
    std::string name = "Ada";
    std::array<int, 2> routes = {1, 1};
    /// After a first season on route 1: the business meeting, or else the joint training.
    bool second_season_by_meeting = true;
    bool wrong_first_answer = false;
    /// Surveys and votes so that cowpea becomes the first crop.
    bool cowpea_first = false;
    /// Spends the last coin in the household shop, and buys the dearest inputs whatever they cost.
    bool spendthrift = false;
};

/// Plays the scene that is showing, by taps alone, until the next one is or the game is over. The final result is
/// played to its credits.
void play_scene(Player& player, const Plan& plan);
/// Plays on to the end of the credits, or to a game over.
void play_game(Player& player, const Plan& plan);

/// Waits for quiz question `qno`, and taps the answers at these positions of the quiz file, wherever they are shown.
void pick_answers(Player& player, int qno, const std::vector<int>& positions);
/// Starts the quiz and answers one question after another, reading each comment.
void answer_quiz(Player& player, const std::vector<std::vector<int>>& answers);

// What `play_scene` does in each chapter.
void play_opening(Player& player, const Plan& plan);
void play_accounts(Player& player, const Plan& plan);
void play_meeting(Player& player, const Plan& plan);
void play_quiz(Player& player, const Plan& plan);
void play_survey(Player& player, const Plan& plan);
void play_choice(Player& player, const Plan& plan);
void play_plan(Player& player, const Plan& plan);
void play_production(Player& player, const Plan& plan);
void play_ending(Player& player, const Plan& plan);

}  // namespace tefo
