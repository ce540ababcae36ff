#pragma once

#include <cstdint>

#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// The work of growing a crop, in its order.
enum class Task : std::uint8_t { nursery, land, planting, weeding, fertiliser, pests, harvest };
inline constexpr int kTaskCount = 7;

struct TaskLook {
    Words name;
    std::string_view art;
    Color color;
};

const TaskLook& look_of(Task task);

/// A task's picture on a disc with a rim of its colour, centred on its position.
class TaskBadge final : public Node {
public:
    static constexpr double kSide = 66;

    TaskBadge(const Place& place, Task task);
};

}  // namespace tefo
