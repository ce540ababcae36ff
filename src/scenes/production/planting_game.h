#pragma once

#include "core/rules/planting.h"
#include "ui/scene.h"

namespace tefo {

class Figure;
class HelpButton;
class MotivationMeter;
class OperationBar;
class PlantingField;
class StopWatch;

/// The season's first crop is planted against the clock: an explanation, a demonstration, the play and its result,
/// which sets the factor that the planting puts on the harvest.
class PlantingGame final : public Scene {
public:
    explicit PlantingGame(const Place& where);

private:
    void place_parts(PlantingFigures figures);
    void script_explanation(PlantingFigures figures);
    void script_play();
    void script_result();
    /// Shows one board over the field, in place of the one before.
    template <class Board, class... Args>
    Board& show_board(std::string_view name, Args&&... args);
    void show_notice(const Words& words);
    void set_skill();

    const int vegeNo = game().use_vegetable[0];
    PlantingField* hatake = nullptr;
    OperationBar* btn_all = nullptr;
    StopWatch* watch = nullptr;
    Figure* cast_all = nullptr;
    HelpButton* help_btn = nullptr;
    MotivationMeter* motiva = nullptr;
    Node* boards = nullptr;
};

}  // namespace tefo
