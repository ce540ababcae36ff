/*
 * Gives each task its name, picture and colour, and draws the badge from them, so that a change in
 * the table reaches whatever shows the task.
 */
#include "scenes/planning/plan/tasks.h"

#include <array>

#include "stage/palette.h"

namespace tefo {

// Rows must stand in the order of `Task`, whose value is the index. The table is built once and
// outlives the callers, who may keep the reference.
const TaskLook& look_of(Task task) {
    static const std::array<TaskLook, kTaskCount> kLooks{{
        {_("Nursery"), "planning/tasks#nursery", palette::kYoungLeaf},
        {_("Prepare the land"), "ui/kit#input-hoe", palette::kSoil},
        {_("Plant"), "planning/tasks#planting", palette::kDeepLeaf},
        {_("Weed"), "planning/tasks#weeding", palette::kMaize},
        {_("Fertilise"), "ui/kit#input-fertiliser", palette::kLake},
        {_("Control pests"), "ui/kit#input-sprayer", palette::kPlum},
        {C_("task", "Harvest"), "planning/tasks#harvest", palette::kOrange},
    }};
    return kLooks.at(static_cast<std::size_t>(task));
}

// Disc and picture are both laid about the node's origin, so scaling a badge leaves its centre
// where it is.
TaskBadge::TaskBadge(const Place& place, Task task) : Node{place} {
    const Rect disc = Rect::centred({kSide, kSide});
    this->place<Box>("", disc.corner(), disc.size(), BoxStyle{palette::kWhite, kSide / 2, look_of(task).color, 5});
    this->place<Picture>("", {}, look_of(task).art, 0.7);
}

}  // namespace tefo
