/*
 * Keeps a board of the highest scores in memory and merges it with its file. Entries come in
 * either through `enter`, which shows them at once and holds them until `save`, or through
 * `enter_once`, which goes to the file directly. Both ways read the records again inside the
 * file's update before inserting, so the board is rebuilt from what the file holds then.
 */
#include "core/ranking.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/numbers.h"

namespace tefo {

// Entries not yet saved are dropped here.
void Ranking::load_ranking_data() {
    new_entries_.clear();
    read_entries(file_.read());
}

void Ranking::read_entries(const std::vector<Record>& records) {
    entries_.clear();
    for (const Record& record : records) {
        entries_.push_back({record.text("datim"), record.text("farmers_name"),
                            whole(to_number(record.text("farmers_type"))), whole(to_number(record.text("score")))});
    }
    // The board shows the file in its own order, unless there is more than it can hold.
    if (entries_.size() > ranking_max) keep_the_best();
}

// Taking the list leaves it empty, so a second save does not insert the same entries again.
void Ranking::save() {
    const std::vector<RankingEntry> entered = std::exchange(new_entries_, {});
    file_.update([&](std::vector<Record>& records) {
        read_entries(records);
        for (const RankingEntry& entry : entered) insert(entry);
        write_entries(records);
        return true;
    });
}

// `wanted` looks at `entries_` as it stands at each call: first the board in memory, then the one
// just read from the file, which may have changed.
void Ranking::enter_once(const RankingEntry& entry) {
    const auto wanted = [&] {
        const auto same = [&](const RankingEntry& held) {
            return held.farmers_name == entry.farmers_name && held.farmers_type == entry.farmers_type &&
                   held.score == entry.score;
        };
        // The size is tested first, so `min` does not run on an empty board. A score equal to the
        // lowest does not get onto a full one.
        const bool makes_the_top_ten =
            entries_.size() < ranking_max || std::ranges::min(entries_, {}, &RankingEntry::score).score < entry.score;
        return makes_the_top_ten && std::ranges::none_of(entries_, same);
    };
    // As last read, so that a game that is ranked is shown again without a write.
    if (!wanted()) return;
    file_.update([&](std::vector<Record>& records) {
        read_entries(records);
        if (!wanted()) return false;
        insert(entry);
        write_entries(records);
        return true;
    });
}

// Replaces all records, so the file takes over the order and the cut of `entries_`.
void Ranking::write_entries(std::vector<Record>& records) const {
    records.clear();
    for (const RankingEntry& entry : entries_) {
        records.push_back({{{"no", ""},
                            {"datim", entry.datim},
                            {"farmers_name", entry.farmers_name},
                            {"farmers_type", std::to_string(entry.farmers_type)},
                            {"score", std::to_string(entry.score)}}});
    }
}

void Ranking::enter(RankingEntry entry) {
    new_entries_.push_back(entry);
    insert(std::move(entry));
}

void Ranking::insert(RankingEntry entry) {
    entries_.push_back(std::move(entry));
    keep_the_best();
}

// The sort is stable and new entries are appended, so on equal scores the earlier entry stays
// ahead and the newcomer is cut first.
void Ranking::keep_the_best() {
    std::ranges::stable_sort(entries_, std::greater{}, &RankingEntry::score);
    if (entries_.size() > ranking_max) entries_.resize(ranking_max);
}

}  // namespace tefo
