#pragma once

#include "core/game_core.h"
#include "core/timeline/click_to_continue.h"
#include "core/timeline/cues.h"
#include "core/timeline/scene_timeline.h"
#include "platform/input_event.h"
#include "platform/random.h"
#include "stage/picture.h"
#include "stage/text.h"
#include "stage/text_area.h"

namespace tefo {

/// What differs from one run of the game to another.
struct Setup {
    /// Where `xml/` and `pict/` are read, and the player's files are kept.
    Folders folders;
    /// The folder of `art/`, `sound/` and `web/`.
    std::string assets;
    /// The folder of the compiled translations.
    std::string locale;
    /// A phone or a tablet.
    bool phone = false;
    std::uint64_t seed = 0;
};

/// The root object `off`: the top of the display, and the one way from a scene to the game, the sound and the machine.
class Root final : public Node {
public:
    /// Throws `DataError` when the game's balance file cannot be used.
    Root(const Place& place, Host& machine, Setup run, SceneTable scenes);

    Host& host;
    const Setup setup;
    /// The chance that decides the game. Mere decoration has its own, so that it never changes a draw.
    Random random;
    Random decoration;
    GameCore core;
    Cues cues;
    ClickToContinue click_to_continue;
    SceneTimeline& main;
    /// The debug panel.
    TextArea& textArea;

    /// Reads the player's files and the data files again.
    void init_tefo();
    /// Shows every text in `core.language_mode`.
    void apply_language();
    /// Goes to the scene of a saved game, or tells the player that it cannot be played and returns false.
    bool continue_game(int slot);
    /// One line across the top of the screen, for a few seconds, with the file that it names under it.
    void show_notice(const Words& words, const std::string& file = {});
    /// Runs `write` once no other copy of the game holds the folders of the player's files, holding them for it, so
    /// that its writes find them free. Until then the screen goes on moving and takes no input; a write whose `owner`
    /// has gone by then is dropped. After `FileLock::kPatience` the writes are given up, and the player is told.
    void when_files_free(const Node& owner, Action write);

private:
    void on_signal(InputEvent::Kind kind);
    void KeyDownFunc();
    void show_debug_panel(bool shown);
    /// Runs the waiting writes if the folders are free, and gives whether none is left waiting.
    bool try_waiting_writes();

    /// A write that waits for another copy of the game, and the node whose life it shares.
    struct Waiting {
        std::weak_ptr<void> owner;
        Action write;
    };

    Weak<Node> notice_;
    TimerId debug_refresh_ = TimerId::none;
    std::vector<Waiting> waiting_;
    /// Covers the stage while writes wait.
    Weak<Node> input_guard_;
    Duration waiting_since_{};
};

/// The root object that a node stands under.
Root& root_of(const Node& node);

}  // namespace tefo
