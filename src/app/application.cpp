/*
 * Collects the scenes of every chapter into one table, picks the folders for a run, and builds the
 * game by placing its root on the stage, then the standing controls, then going to the first
 * scene.
 */
#include "app/application.h"

#include <filesystem>

#include "scenes/accounts/chapter.h"
#include "scenes/ending/chapter.h"
#include "scenes/meeting/chapter.h"
#include "scenes/opening/chapter.h"
#include "scenes/planning/chapter.h"
#include "scenes/production/chapter.h"
#include "ui/standing_controls.h"

namespace tefo {

SceneTable all_scenes() {
    SceneTable table;
    add_opening_scenes(table);
    add_accounts_scenes(table);
    add_meeting_scenes(table);
    add_planning_scenes(table);
    add_production_scenes(table);
    add_ending_scenes(table);
    return table;
}

Setup usual_setup(bool phone, std::uint64_t seed) {
    const Folders folders = user_folders(phone);
    const std::filesystem::path install = folders.install;
    // An installed game has its translations with its other files; a fresh build has them beside the program.
    const std::filesystem::path locale = exists(install / "locale") ? install : std::filesystem::path{program_folder()};
    // Only the translations can come from outside the install folder, and the program's folder is
    // taken without checking that it has them.
    return {folders, install, locale / "locale", phone, seed};
}

// `stage` is declared before `off`, so it already exists when the root is placed on it.
Application::Application(Host& host, Setup setup)
    : off{stage.top().place<Root>("", {}, host, std::move(setup), all_scenes())} {
    place_standing_controls(off);
    off.main.go_to(SceneLabel::p0_0);
}

}  // namespace tefo
