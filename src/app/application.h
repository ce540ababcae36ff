#pragma once

#include "core/timeline/root.h"
#include "stage/stage.h"

namespace tefo {

/// The scene of every label, from the six chapters.
SceneTable all_scenes();

/// Where a normal run finds its files and keeps the player's.
Setup usual_setup(bool phone, std::uint64_t seed);

/// The whole game on its stage, started on the title. The window and the playtest driver feed it time and input.
struct Application {
    /// Throws `DataError` when the game's balance file cannot be used.
    Application(Host& host, Setup setup);

    Stage stage;
    Root& off;
};

}  // namespace tefo
