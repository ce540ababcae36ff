#pragma once

#include <functional>
#include <vector>

#include "core/rules/planting.h"
#include "stage/text.h"
#include "ui/widget.h"

namespace tefo {

class FieldRow;

/// The three beds of one crop. It carries out the operations, shows and sounds them, and lays the beds out afresh when
/// they are full. From "demo" to "taiki" it plants its first row by itself, over and over. Place it at the origin.
class PlantingField final : public Widget {
public:
    PlantingField(const Place& place, int vegeNo, PlantingFigures figures);

    /// Hears each operation of the demonstration.
    std::function<void(Operation)> on_demo_step;

    /// Bare beds, numbered from 1, and no plantings or misses.
    void init_game(bool demof);
    PlantingWork::Outcome operate(Operation operation);
    const PlantingWork& work() const { return work_; }

private:
    void script_demonstration();
    void put_dan();
    void show(Operation operation, const PlantingWork& before);

    PlantingFigures figures_;
    PlantingWork work_;
    bool demo_modef_ = true;
    /// The next row number to write.
    int danNo_ = 1;
    std::vector<FieldRow*> rows_;
    std::vector<Text*> numbers_;
};

}  // namespace tefo
