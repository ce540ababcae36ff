#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/ranking.h"
#include "core/save_slots.h"
#include "core/scene_label.h"
#include "core/skill_model.h"
#include "platform/random.h"
#include "platform/storage.h"

namespace tefo {

/// Something about the player's files or the data files that the title tells the player.
struct FileNotice {
    enum class Kind {
        saves_set_aside,
        ranking_set_aside,
        language_set_aside,
        /// Damaged, and left where it is, since its folder cannot be written.
        saves_left_damaged,
        ranking_left_damaged,
        /// A data file.
        unreadable,
    };
    Kind kind;
    /// The name under which a file was kept, the damaged file left where it is, or the data file that could not be
    /// read.
    std::string file;
    /// The line of the fault in that file, or 0.
    int line = 0;

    bool operator==(const FileNotice&) const = default;
};

/// The player's files that the game writes.
enum class PlayerFile { game, ranking, language };

/// The game without its screens: the state of the game in play, the data files, the player's three files, and the
/// operations that all scenes share. Scenes read and write `state` directly.
class GameCore {
public:
    /// Reads nothing yet: see `init_tefo`.
    GameCore(Folders folders, Random& random);

    GameState state;
    GameData data;
    /// As last computed: call `calc_tefo_skill` before reading them.
    Skills skills;
    SaveSlots slots;
    Ranking ranking;
    Language language_mode = Language::en;
    /// No language has been chosen yet.
    bool open_language_menu_f = false;
    /// A game has been started, continued or deleted since the program started.
    bool game_start_f = false;
    /// The slot of the game in play, from 0; -1 when `new_game` found none free.
    int game_ptr = 0;
    /// Called after a write has failed and been logged, with the file that was not written and why. Play goes on.
    std::function<void(PlayerFile, const FileError&)> on_write_failed;
    /// Called when the game was saved in another slot than its own, both from 1, since another copy of the game had
    /// saved in its own.
    std::function<void(int own, int saved_in)> on_saved_elsewhere;

    /// Reads every file, at the start and on each return to the title. Throws `DataError` when `xml/tefo.xml` cannot
    /// be used at the start; later on, the former figures stay.
    void init_tefo();
    /// What has gone wrong with the files since the last call, each told once in a run.
    std::vector<FileNotice> take_file_notices() { return std::exchange(notices_, {}); }
    /// Writes `language_mode`, and reads the data files of that language.
    void save_language_mode();
    /// Locks the folders of the player's files at once, unless another copy of the game holds one of them: while the
    /// locks live, the writes of this copy share them. Throws `FileError` when a folder cannot be locked at all.
    std::optional<std::vector<FileLock>> try_hold_files() const;
    /// Tells the player, as a failed write does, that a write was given up.
    void report_failed_write(PlayerFile file, const FileError& error) const;

    /// Reads the save file again, as another copy of the game may have saved since.
    void reload_slots();
    /// Starts a game in the first slot that the file has free. Nothing is written.
    void new_game();
    int game_count() const { return slots.count_in_use(); }
    /// Draws last year's pair of crops, and sets the money that it left.
    void set_start_money();
    /// Sets this season's and last season's crops for the route chosen.
    void set_shoki_vege();

    /// Gives a scene its full points for a season.
    void set_skill_max(int sceneNo, int shuuk);
    /// Recomputes `skills`, if asked without the scene of the last `set_skill_max`.
    void calc_tefo_skill(bool without_last_scene);
    /// Recomputes likewise, and stores the hearts as those last shown.
    void set_bak_motivation_skill(bool without_last_scene);
    std::string debug_text() const;

    /// Whether the game in play has what a scene needs.
    bool can_play(SceneLabel label) const;
    /// What the scene timeline does to the state on arriving at a label, before the scene is made.
    void arrive(SceneLabel label);
    /// The end button: saves the game so that the scene can be played again from its start. False when the save
    /// failed, and the game is left as it was, to be played on.
    bool save_on_leaving(SceneLabel label);

    /// Saves in slot `game_ptr`, which may move if another copy of the game took it first. A game that has no name or
    /// no slot yet is not saved. False when the save failed.
    bool save_game_data(SceneLabel label);
    /// Reads the file again, restores slot 1 to 20 as it now is, and gives the scene to go to. For a slot that is
    /// empty or cannot be played it gives nothing, and changes nothing else.
    std::optional<SceneLabel> continue_game(int slot);
    /// The game in play was continued from its final result, which may have ranked it already.
    bool resumed_at_result() const { return resumed_at_result_; }
    /// Empties slot 1 to 20 in memory, and gives it to the new game.
    void delete_game(int slot);

    /// Enters the game in play into the ranking in memory.
    void set_ranking(int my_score);
    /// False when the ranking could not be written.
    bool save_ranking_data();
    /// Enters the game in play into the ranking, in the file too, unless the ranking holds its name, farmer type and
    /// score already. False when the ranking could not be written.
    bool rank_once(int my_score);

private:
    /// `state` with all but the name, type, route, season and award as in a new game.
    GameState init_game();
    void load_balance();
    void load_language_mode();
    void load_language_data();
    void tell(FileNotice notice);
    void tell_if_set_aside(FileNotice::Kind kind, const std::string& set_aside_as);
    /// What the last read of the save file or of the ranking found wrong with it.
    void tell_of_damaged_saves();
    void tell_of_damaged_ranking();
    bool save_game(const GameState& game, SceneLabel label);
    bool write_or_report(PlayerFile file, const std::function<void()>& write) const;
    void register_accounts();
    void register_training();

    Folders folders_;
    Random& random_;
    /// The arguments of the last `set_skill_max`.
    SeasonScene last_scene_;
    /// The state on arriving at the current scene.
    GameState on_arrival_;
    std::vector<FileNotice> notices_;
    std::vector<FileNotice> told_;
    bool resumed_at_result_ = false;
};

}  // namespace tefo
