#pragma once

#include "core/save_slots.h"
#include "stage/picture.h"
#include "ui/buttons.h"

namespace tefo {

/// One saved game in the slot menu: its number, the farmer's face and name, and when it was saved. Its position is its
/// centre.
class SlotTile final : public Pressable {
public:
    static constexpr Size kSize{448, 140};
    /// Where the number of the slot stands, from the top left.
    static constexpr Rect kNumber{386, 8, 54, 48};

    SlotTile(const Place& place, int No, const SlotSummary& game);

    void light(bool chosen);

private:
    Box& plate_;
};

}  // namespace tefo
