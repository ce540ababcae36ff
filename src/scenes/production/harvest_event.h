#pragma once

#include <array>

#include "core/rules/harvest.h"
#include "ui/scene.h"

namespace tefo {

class Figure;
class GrowingField;
class Picture;
class Reel;
class Text;

/// The season's luck, played as a machine with three reels. The pull draws the event and settles both harvests; the
/// reels, the growing fields and the medals only show them. A drought or a flood ends the game.
class HarvestEvent final : public Scene {
public:
    explicit HarvestEvent(const Place& where);

private:
    void place_machine();
    void place_fields();
    void script_spin();
    void script_result();
    void script_disaster();
    void set_slot();
    void move_lever(double scale_y);
    void comment();
    const EventEffects& event() const { return effects_of(atari_); }

    Atari atari_ = Atari::none;
    std::array<Reel*, 3> reels_{};
    std::array<GrowingField*, 2> fields_{};
    Picture* lever = nullptr;
    Text* com_panel = nullptr;
    Figure* cast_all = nullptr;
};

}  // namespace tefo
