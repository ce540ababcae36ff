#pragma once

#include <string>
#include <vector>

#include "core/record_file.h"

namespace tefo {

struct RankingEntry {
    std::string datim;
    std::string farmers_name;
    /// As the file has it: it may be no farmer type.
    int farmers_type = 0;
    int score = 0;
};

/// The ten best scores, best first. Of two equal scores the older stands first.
class Ranking {
public:
    static constexpr std::size_t ranking_max = 10;

    explicit Ranking(std::string path) : file_{std::move(path)} {}

    void load_ranking_data();
    /// Where the last read set a damaged file aside; empty when it did not.
    const std::string& set_aside_as() const { return file_.set_aside_as(); }
    /// The last read found the file damaged and left it as it was, since it could not be set aside.
    bool left_damaged() const { return file_.damaged_in_place(); }
    /// Enters the scores entered since the last save into the file as it now is, with those that other copies of the
    /// game have entered meanwhile. Throws `FileError`; the scores are then not entered, in the file or by a later
    /// save.
    void save();
    /// In memory only. A full ranking takes no score that does not beat its lowest.
    void enter(RankingEntry entry);
    /// Enters a score into the file as it now is, unless it holds one of the same name, farmer type and score: that
    /// of a finished game entered before. The file is left as it is when nothing is entered. Throws `FileError`.
    void enter_once(const RankingEntry& entry);

    const std::vector<RankingEntry>& entries() const { return entries_; }

private:
    void read_entries(const std::vector<Record>& records);
    void insert(RankingEntry entry);
    void keep_the_best();
    void write_entries(std::vector<Record>& records) const;

    RecordFile file_;
    std::vector<RankingEntry> entries_;
    /// Entered, and not yet saved.
    std::vector<RankingEntry> new_entries_;
};

}  // namespace tefo
