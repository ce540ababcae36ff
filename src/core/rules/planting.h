#pragma once

#include <cstdint>
#include <optional>

#include "core/game_state.h"

namespace tefo {

enum class Operation : std::uint8_t { dig, set, space, fill, pull };

enum class PlantingMethod : std::uint8_t {
    /// Dig once, set and space along the row, fill once.
    furrow,
    /// Dig, set and fill for each plant, and space on to the next.
    holes,
    /// The row is sown already: space on two seedlings, and pull the second.
    thinning,
};

/// How a crop is planted.
struct PlantingFigures {
    PlantingMethod method = PlantingMethod::holes;
    /// Plants in a row.
    int naemax = 0;

    /// Presses of the space button from one plant to the next.
    int space_cu_max() const { return method == PlantingMethod::thinning ? 2 : 4; }
};

/// Nothing for a crop that has no planting game.
std::optional<PlantingFigures> planting_figures(int vegeNo);

/// How far the work on a field has come: which operation is due, and where.
class PlantingWork {
public:
    /// Rows in a field.
    static constexpr int danmax = 3;

    enum class Outcome : std::uint8_t { ignored, miss, done };

    /// The demonstration works on the first row only.
    PlantingWork(PlantingFigures figures, bool demo_modef);

    /// The row being worked, from 1; one past the last while the field waits to be laid out again.
    int dan_n = 1;
    /// The plant in hand, from 1. In thinning it is the lit mark, 0 before the first.
    int nae_n;
    /// Spacing presses made toward the next plant.
    int space_cu = 0;
    Operation now_com;
    int ok_count = 0;
    int miss_count = 0;

    Outcome press(Operation operation);
    /// Every row has been worked.
    bool field_is_full() const { return dan_n > rows_; }

private:
    bool ignores(Operation operation) const;
    void space();
    void next_plant();
    void begin_row();
    void end_row();

    PlantingFigures figures_;
    int rows_;
};

/// Seconds to plant in. They are more with the partner's help, and most when that was asked for the right reason.
int planting_time_limit(const GameState& state);
/// The player said no to the partner in the quiz, and kept to it.
bool plants_alone(const GameState& state);

struct PlantingResult {
    /// 0 to 100.
    int score = 0;
    /// The factor on both skills at the harvest, 0.9 to 1.05.
    double sakuzuke_point = 1;
    /// 1 to 3, the best.
    int grade = 1;
};

/// `sakuzuke_max` is the crop's target. Without one, the work neither helps nor harms the harvest.
PlantingResult judge_planting(int ok_count, int miss_count, int sakuzuke_max);
/// Stores the factor, and the planting's points of this season.
void record_planting(GameState& state, const PlantingResult& result);

}  // namespace tefo
