#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/roads.h"
#include "support/temp_dir.h"

namespace tefo {

struct Start {
    /// "en", "fr", "jp" or "sp"; empty for a first start, without a language file.
    std::string language = "en";
    bool phone = false;
    std::uint64_t seed = 1;
    /// In place of the game's own `xml/` and `pict/`.
    std::filesystem::path data = {};
};

/// A player's home folder, made ready before the game starts.
struct TestHome {
    TestHome(const Start& start, std::optional<SceneLabel> label, const SaveValues& record);

    TempDir home;
    Driver::Options options;
};

/// The game in a home folder of its own. The test fails on any logged error, and on any text that does not fit when
/// the player looks. With TEFO_SHOTS=<folder> in the environment, each look leaves a picture there.
class Playtest : public TestHome, public Player {
public:
    /// On the title.
    explicit Playtest(const Start& start = {});
    /// At the beginning of a scene, continued from the save file of `write_save`.
    explicit Playtest(SceneLabel label, const SaveValues& record = {}, const Start& start = {});
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

private:
    void check_look();

    std::string language_;
};

/// The node at `path` under `top`, or null.
const Node* node_at(const Node& top, std::string_view path);
/// Where the node at `path` under `top` is drawn on the stage; empty when there is none.
Rect on_stage(const Node& top, std::string_view path);

inline constexpr std::array kLanguageWords{"en", "fr", "jp", "sp"};

/// The routes of the two seasons, and how a second season on route 1 goes on.
struct Road {
    std::array<int, 2> routes;
    bool by_meeting = true;
};

/// Together they reach every scene.
std::vector<Road> every_road();

}  // namespace tefo
