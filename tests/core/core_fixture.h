#pragma once

#include <gmock/gmock.h>

#include "core/game_core.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {

/// A started core with the shipped data files and an empty home. An error that the test does not take fails it.
class CoreTest : public testing::Test {
protected:
    static constexpr const char* kSaveFile = "documents/tefo/tefo_game.txt";
    static constexpr const char* kRankingFile = "storage/tefo/tefo_ranking.txt";
    static constexpr const char* kLanguageFile = "documents/tefo/language_mode.txt";

    void SetUp() override {
        log::take_errors();
        core.init_tefo();
    }
    void TearDown() override { EXPECT_THAT(log::take_errors(), testing::IsEmpty()); }

    /// A new game of the Youths on route 1, with tomato and bulb onion.
    void start_game(const std::string& name = "Ada") {
        core.new_game();
        state.farmers_name = name;
        core.set_shoki_vege();
    }

    TempDir home;
    Random random{1};
    GameCore core{{TEFO_SOURCE_DIR, home / "documents", home / "storage"}, random};
    GameState& state = core.state;
};

}  // namespace tefo
