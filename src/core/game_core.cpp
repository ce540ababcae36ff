/*
 * Holds the game in play and moves it between memory and the player's files. `init_tefo` loads
 * everything for the title; then `new_game`, `continue_game` or `delete_game` settles `game_ptr`,
 * the slot that later saves go to. Another copy of the game may write the same files, so the slots
 * are read again before a game is started or continued. A failed write is logged and passed to a
 * callback while play goes on, and damaged files are queued as notices for the title.
 */
#include "core/game_core.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/comma_list.h"
#include "core/debug_text.h"
#include "core/playable.h"
#include "platform/log.h"

namespace tefo {
namespace {

constexpr const char* kSaveFile = "/tefo/tefo_game.txt";
constexpr const char* kRankingFile = "/tefo/tefo_ranking.txt";
constexpr const char* kLanguageFile = "/tefo/language_mode.txt";

}  // namespace

// Members are built in the order of their declaration: `slots` and `ranking` read `folders` before
// `folders_` takes its contents. Declaring `folders_` ahead of them would leave them with emptied
// paths.
GameCore::GameCore(Folders folders, Random& random)
    : slots{folders.documents + kSaveFile},
      ranking{folders.storage + kRankingFile},
      folders_{std::move(folders)},
      random_{random} {}

void GameCore::init_tefo() {
    // The language first, so that a fault in the balance file can be told in it.
    load_language_mode();
    load_balance();
    slots.load_game_data();
    tell_of_damaged_saves();
    ranking.load_ranking_data();
    tell_of_damaged_ranking();
    load_language_data();
}

void GameCore::load_balance() {
    try {
        // Assigned only once the whole file has been read, so a failed load leaves the former
        // figures as they were.
        data.balance = load_tefo(folders_.install);
    } catch (const DataError& error) {
        // A loaded balance has at least one entry in `meeting1`, so an empty list means that there
        // are no former figures to go on with.
        const bool never_loaded = data.balance.meeting1.empty();
        if (never_loaded) throw;
        log::error(error.what());
        tell({FileNotice::Kind::unreadable, error.file(), error.line()});
    }
}

void GameCore::load_language_data() {
    data.local = tefo::load_language_data(folders_.install, language_mode);
    for (const DataError& error : data.local.unreadable) {
        tell({FileNotice::Kind::unreadable, error.file(), error.line()});
    }
}

void GameCore::load_language_mode() {
    const std::string path = folders_.documents + kLanguageFile;
    std::optional<Language> chosen;
    bool damaged = false;
    try {
        const std::string word{trimmed(read_file(path).value_or(""))};
        chosen = language_from_word(word);
        // A missing or empty file only means that no language was chosen. A word that is no
        // language, or a file that cannot be read, counts as damage. In each case English is used
        // and the language menu opens.
        damaged = !chosen && !word.empty();
    } catch (const FileError& error) {
        log::warning(error.what());
        damaged = true;
    }
    language_mode = chosen.value_or(Language::en);
    open_language_menu_f = !chosen;
    // The language menu is about to write the file: what it held is kept, as with the other two.
    if (!damaged) return;
    try {
        const std::string aside = set_file_aside(path);
        log::warning(fmt::format("{} is damaged; set aside as {}", path, aside));
        tell({FileNotice::Kind::language_set_aside, aside});
    } catch (const FileError& error) {
        log::error(error.what());
    }
}

void GameCore::save_language_mode() {
    write_or_report(PlayerFile::language, [this] {
        const std::string file = folders_.documents + kLanguageFile;
        // Named so that the lock is held until the file has been replaced.
        const FileLock lock{file};
        replace_file(file, language_word(language_mode));
    });
    // Done even when the write failed, so the language chosen holds at least for this run.
    load_language_data();
}

void GameCore::tell(FileNotice notice) {
    // `told_` is kept for the whole run, while `notices_` is emptied each time it is taken. The
    // comparison includes the line, so a new fault elsewhere in the same file is told again.
    if (std::ranges::find(told_, notice) != told_.end()) return;
    told_.push_back(notice);
    notices_.push_back(std::move(notice));
}

void GameCore::tell_if_set_aside(FileNotice::Kind kind, const std::string& set_aside_as) {
    if (!set_aside_as.empty()) tell({kind, set_aside_as});
}

void GameCore::tell_of_damaged_saves() {
    tell_if_set_aside(FileNotice::Kind::saves_set_aside, slots.set_aside_as());
    if (slots.left_damaged()) tell({FileNotice::Kind::saves_left_damaged, folders_.documents + kSaveFile});
}

void GameCore::tell_of_damaged_ranking() {
    tell_if_set_aside(FileNotice::Kind::ranking_set_aside, ranking.set_aside_as());
    if (ranking.left_damaged()) tell({FileNotice::Kind::ranking_left_damaged, folders_.storage + kRankingFile});
}

std::optional<std::vector<FileLock>> GameCore::try_hold_files() const {
    std::vector<FileLock> held;
    // Two files are enough for the three, as the language file lies in the same folder as the
    // saves.
    for (const std::string& file : {folders_.documents + kSaveFile, folders_.storage + kRankingFile}) {
        std::optional<FileLock> lock = FileLock::try_hold(file);
        // Leaving here destroys `held`, which gives up a lock already taken.
        if (!lock) return std::nullopt;
        held.push_back(std::move(*lock));
    }
    return held;
}

void GameCore::reload_slots() {
    slots.load_game_data();
    tell_of_damaged_saves();
}

void GameCore::new_game() {
    game_start_f = true;
    resumed_at_result_ = false;
    reload_slots();
    game_ptr = slots.take_free();
    // Set before the call because `init_game` carries the season over from `state`; the wrong
    // order would start the new game in the season of the last one.
    state.shuukai = 1;
    state = init_game();
}

GameState GameCore::init_game() {
    // Fields not named here get their defaults. The braces fix the order of the draws from left to
    // right, so one seed gives the same values again.
    return {.farmers_name = state.farmers_name,
            .farmers_type = state.farmers_type,
            .route_type = state.route_type,
            .shuukai = state.shuukai,
            .award_type = state.award_type,
            .aisatu_dt = {random_.below(3), random_.below(3), random_.below(2), random_.below(2), random_.below(2),
                          random_.below(2), 0}};
}

void GameCore::set_start_money() {
    // Gives 0 or 2, the first place of a pair in the farmer's list.
    state.einou_vptr = 2 * random_.below(2);
    const FarmerRecord& farmer = data.farmer(state.farmers_type);
    const auto profit = [&](int i) { return farmer.vegi.at(i).income - farmer.vegi.at(i).cost; };
    // With incomes of 100 and 80, costs of 40 and 30, `sikatu` 50 and `chokin` 20, this is 60 + 50
    // - 50 + 20 = 80.
    state.money = whole(profit(state.einou_vptr) + profit(state.einou_vptr + 1) - farmer.sikatu + farmer.chokin);
    state.start_money = state.money;
}

void GameCore::set_shoki_vege() {
    const std::array usual = data.last_year(state.farmers_type, state.route_type, state.einou_vptr);
    const bool first_season = state.shuukai == 1;
    for (std::size_t i = 0; i < usual.size(); ++i) {
        // Places 0 and 1 are this season's crops, 2 and 3 last season's. The old pair has to be
        // copied before the next line overwrites it. On the course route, after the first season,
        // this season's pair is left as it is.
        state.use_vegetable[i + 2] = first_season ? usual[i].vegeNo : state.use_vegetable[i];
        if (first_season || state.route_type != kCourseRoute) state.use_vegetable[i] = usual[i].vegeNo;
    }
    log::trace("use_vegetable = " + field_text(state.use_vegetable));
}

void GameCore::set_skill_max(int sceneNo, int shuuk) {
    log::trace(fmt::format("set_skill_max ={}/{}", sceneNo, shuuk));
    // Remembered so that `calc_tefo_skill` can leave out the scene just registered and give the
    // skills as they stood before it.
    last_scene_ = {sceneNo, shuuk};
    register_scene(state, data, last_scene_);
}

void GameCore::calc_tefo_skill(bool without_last_scene) {
    compute_skills(skills, state, data, without_last_scene ? std::optional{last_scene_} : std::nullopt);
    log::trace("motivation_skill = " + number_text(skills.motivation_skill));
}

void GameCore::set_bak_motivation_skill(bool without_last_scene) {
    calc_tefo_skill(without_last_scene);
    // Cleared only after the skills have been computed from `state`.
    if (!without_last_scene) state.max_motivation = 0;
    state.bak_motivation_skill = heart_level(skills.motivation_skill);
    state.bak_motivation_skill2 = skills.motivation_skill;
}

std::string GameCore::debug_text() const {
    return describe_game(state, data);
}

bool GameCore::can_play(SceneLabel label) const {
    return is_playable(label, state);
}

bool GameCore::save_game_data(SceneLabel label) {
    return save_game(state, label);
}

bool GameCore::save_game(const GameState& game, SceneLabel label) {
    // Having nothing to save counts as success, so callers do not take it for a failed write. The
    // comparison relies on the order in which the labels are declared.
    if (label <= SceneLabel::p0_3 || game.farmers_name.empty() || game_ptr < 0) return true;
    const int own = game_ptr;
    // `slots.save` gives the slot it really used. If it throws, `game_ptr` keeps its value.
    const bool written = write_or_report(PlayerFile::game, [&] { game_ptr = slots.save(game_ptr, game, label); });
    // Each write reads the file again, which may find it damaged since.
    tell_of_damaged_saves();
    // Slots count from 0 here and from 1 for the player: a move from 2 to 4 is told as 3 and 5.
    if (written && game_ptr != own && on_saved_elsewhere) on_saved_elsewhere(own + 1, game_ptr + 1);
    return written;
}

std::optional<SceneLabel> GameCore::continue_game(int slot) {
    if (slot < 1 || slot > SaveSlots::game_max) return std::nullopt;
    // What the slot menu showed may be older than what another copy of the game has saved since.
    slots.load_game_data_under_lock();
    tell_if_set_aside(FileNotice::Kind::saves_set_aside, slots.set_aside_as());
    // Restored into a separate state, so that a slot that turns out to be unusable leaves the game
    // in play untouched.
    GameState saved = init_game();
    const std::optional<SceneLabel> label = slots.restore(slot - 1, saved);
    if (saved.farmers_name.empty() || !label || !is_continuable(*label, saved)) {
        log::warning(fmt::format("the game in slot {} cannot be continued", slot));
        return std::nullopt;
    }
    forget_unknown_numbers(saved);
    state = std::move(saved);
    game_start_f = true;
    game_ptr = slot - 1;
    slots.take(game_ptr);
    resumed_at_result_ = label == SceneLabel::credit;
    log::trace(
        fmt::format("continue_game {}, type {}, route {}", state.farmers_name, state.farmers_type, state.route_type));
    return label;
}

void GameCore::delete_game(int slot) {
    resumed_at_result_ = false;
    slots.erase(slot - 1);
    game_start_f = true;
    game_ptr = slot - 1;
}

void GameCore::set_ranking(int my_score) {
    if (!state.farmers_name.empty()) ranking.enter({datim(), state.farmers_name, state.farmers_type, my_score});
}

bool GameCore::save_ranking_data() {
    const bool written = write_or_report(PlayerFile::ranking, [this] { ranking.save(); });
    tell_of_damaged_ranking();
    return written;
}

// Does the entry and the write in one step, whereas `set_ranking` needs `save_ranking_data` after
// it. A game without a name is not ranked, which counts as success.
bool GameCore::rank_once(int my_score) {
    if (state.farmers_name.empty()) return true;
    const bool written = write_or_report(PlayerFile::ranking, [&] {
        ranking.enter_once({datim(), state.farmers_name, state.farmers_type, my_score});
    });
    tell_if_set_aside(FileNotice::Kind::ranking_set_aside, ranking.set_aside_as());
    return written;
}

// Only `FileError` is turned into false; anything else that `write` throws goes on to the caller.
bool GameCore::write_or_report(PlayerFile file, const std::function<void()>& write) const {
    try {
        write();
        return true;
    } catch (const FileError& error) {
        report_failed_write(file, error);
    }
    return false;
}

void GameCore::report_failed_write(PlayerFile file, const FileError& error) const {
    log::error(error.what());
    if (on_write_failed) on_write_failed(file, error);
}

}  // namespace tefo
