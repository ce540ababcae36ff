#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/record_file.h"
#include "core/scene_label.h"
#include "platform/storage.h"

namespace tefo {

/// What the slot menu and the name entry know of a slot. The numbers are the file's, and may be anything.
struct SlotSummary {
    std::string farmers_name;
    std::string datim;
    int farmers_type = 0;
    int shuukai = 0;

    bool in_use() const { return !farmers_name.empty(); }
};

/// Every slot of the file holds a game that another copy of the game saved, and so none is left for this one.
class SlotsFull : public FileError {
public:
    using FileError::FileError;
};

/// The twenty save slots, indexed from 0. A record stays the text that was read until its own slot is saved or
/// deleted, so saving one game never alters another, however odd.
class SaveSlots {
public:
    static constexpr int game_max = 20;

    explicit SaveSlots(std::string path);

    void load_game_data();
    /// Reads likewise, while no other copy of the game writes.
    void load_game_data_under_lock();
    /// Where the last read set a damaged file aside; empty when it did not.
    const std::string& set_aside_as() const { return file_.set_aside_as(); }
    /// The last read found the file damaged and left it as it was, since it could not be set aside.
    bool left_damaged() const { return file_.damaged_in_place(); }
    /// Puts a game in a slot of the file as it now is, and gives the slot. Another copy of the game may have saved in
    /// the slot taken since this one read it: the save then goes to the first slot free in the file, so that neither
    /// copy's game is lost. Throws `FileError`, and `SlotsFull` when no slot is free.
    int save(int index, const GameState& state, SceneLabel label);
    /// The first free slot, taken for a new game; -1 when all are in use.
    int take_free();
    /// Empties a slot in memory only, and takes it for a new game: the file keeps the record until that game is saved.
    void erase(int index);
    /// Takes a slot for the game continued from it, with the record as last read.
    void take(int index);
    /// Sets the fields that the slot holds, and gives the scene to resume at: none for a label that does not exist.
    std::optional<SceneLabel> restore(int index, GameState& state) const;

    SlotSummary summary(int index) const;
    int count_in_use() const;
    /// -1 when all are in use.
    int first_free() const;

private:
    void fit_to_twenty();

    /// The slot of the game in play, with the record that it held when this copy last read or wrote it.
    struct Taken {
        int index;
        Record former;
    };

    RecordFile file_;
    std::vector<Record> records_;
    std::optional<Taken> taken_;
};

}  // namespace tefo
