#include "core/ranking.h"

#include <algorithm>
#include <functional>

#include "core/numbers.h"

namespace tefo {

void Ranking::load_ranking_data() {
    entries_.clear();
    for (const Record& record : file_.read()) {
        entries_.push_back({record.text("datim"), record.text("farmers_name"),
                            whole(to_number(record.text("farmers_type"))), whole(to_number(record.text("score")))});
    }
    // The board shows the file in its own order, unless there is more than it can hold.
    if (entries_.size() > ranking_max) keep_the_best();
}

void Ranking::save() {
    std::vector<Record> records;
    records.reserve(entries_.size());
    for (const RankingEntry& entry : entries_) {
        records.push_back({{{"no", ""},
                            {"datim", entry.datim},
                            {"farmers_name", entry.farmers_name},
                            {"farmers_type", std::to_string(entry.farmers_type)},
                            {"score", std::to_string(entry.score)}}});
    }
    file_.write(records);
}

void Ranking::enter(RankingEntry entry) {
    entries_.push_back(std::move(entry));
    keep_the_best();
}

void Ranking::keep_the_best() {
    std::ranges::stable_sort(entries_, std::greater{}, &RankingEntry::score);
    if (entries_.size() > ranking_max) entries_.resize(ranking_max);
}

}  // namespace tefo
