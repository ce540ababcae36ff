#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_data.h"
#include "core/game_state.h"

namespace tefo {

class GameCore;

/// What befalls the fields in a season.
enum class Atari : std::uint8_t { none, good, bumper, poor, pests, disease, drought, flood };

/// What an event does, and how it is shown.
struct EventEffects {
    /// For the trace log.
    std::string_view name;
    /// The marks, 1 to 10, on which the three reels stop.
    std::array<int, 3> stop_no_dt;
    /// The factors on the harvest and on the price.
    double slot_par;
    double slot_par2;
    /// The growth steps, 1 to 5, of the two fields.
    std::array<int, 2> housaku;
    /// 1 none, 2 good, 3 bumper, 4 poor harvest, pests or disease, 5 drought or flood.
    int slot_atari;

    bool is_disaster() const { return slot_par == 0; }
};

const EventEffects& effects_of(Atari atari);

/// The event of draw number `r`, 0 to 99, after what spares this farm.
Atari draw_event(const GameState& state, int r);

/// The skills as they stood at the harvest.
struct HarvestSkills {
    double cultivation = 0;
    double management = 0;
};

struct HarvestFigures {
    /// Whole kg.
    double harvest = 0;
    /// Tefo per kg, cut to hundredths.
    double price = 0;
    /// 1 to 5.
    int quality = 1;

    bool operator==(const HarvestFigures&) const = default;
};

/// What crop 0 or 1 of the season yields; `record` is its own.
HarvestFigures harvest_figures(const GameState& state, int crop, const CropRecord& record, Atari atari,
                               HarvestSkills skills);

/// Works out both crops from the skills as they stand, and stores their harvest, price and quality.
void record_harvest(GameCore& core, Atari atari);

}  // namespace tefo
