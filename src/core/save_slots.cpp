#include "core/save_slots.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/comma_list.h"
#include "core/saved_fields.h"
#include "platform/storage.h"

namespace tefo {
namespace {

/// Far beyond what play can reach, and small enough that a score of ten points a tefo still fits an int.
constexpr double kLargestSavedNumber = 1e8;

void parse(std::string_view text, double& field) {
    field = std::clamp(to_number(text), -kLargestSavedNumber, kLargestSavedNumber);
}

void parse(std::string_view text, int& field) {
    double real = 0;
    parse(text, real);
    field = whole(real);
}

void parse(std::string_view text, std::string& field) {
    field = text;
}

/// A list that is too long is cut; one that is too short keeps the values of a new game at its end.
template <typename Element, std::size_t Size>
void parse(std::string_view text, std::array<Element, Size>& list) {
    const std::vector<std::string_view> pieces = split_at_commas(text);
    for (std::size_t i = 0; i < std::min(Size, pieces.size()); ++i) parse(pieces[i], list[i]);
}

Record never_saved_record(std::size_t no) {
    Record record;
    record.set("no", std::to_string(no));
    for (const char* name : {"datim", "farmers_name", "farmers_type", "route_type", "label"}) record.set(name, "");
    return record;
}

bool in_use(const Record& record) {
    return !record.text("farmers_name").empty();
}

}  // namespace

SaveSlots::SaveSlots(std::string path) : file_{std::move(path)} {
    fit_to_twenty();
}

void SaveSlots::load_game_data() {
    taken_.reset();
    records_ = file_.read();
    fit_to_twenty();
}

void SaveSlots::load_game_data_under_lock() {
    taken_.reset();
    records_ = file_.read_under_lock();
    fit_to_twenty();
}

void SaveSlots::fit_to_twenty() {
    while (std::ssize(records_) < game_max) records_.push_back(never_saved_record(records_.size() + 1));
    records_.resize(game_max);
}

int SaveSlots::save(int index, const GameState& state, SceneLabel label) {
    records_ = file_.update([&](std::vector<Record>& records) {
        // Only this slot changes: the others stay as the file has them, whoever wrote them.
        records_ = std::move(records);
        fit_to_twenty();
        if (taken_ && taken_->index == index) {
            const Record& now = records_.at(index);
            if (in_use(now) && now.elements != taken_->former.elements) index = first_free();
            if (index < 0) {
                throw SlotsFull{fmt::format("{}: cannot be written: every slot holds another game", file_.path())};
            }
        }
        Record& record = records_.at(index) = never_saved_record(index + 1);
        record.set("datim", datim());
        record.set("label", std::string{to_text(label)});
        for_each_saved_field(state, [&](const char* name, const auto& field) { record.set(name, field_text(field)); });
        records = records_;
        return true;
    });
    fit_to_twenty();
    take(index);
    return index;
}

int SaveSlots::take_free() {
    const int index = first_free();
    if (index >= 0) take(index);
    return index;
}

void SaveSlots::take(int index) {
    taken_ = {index, records_.at(index)};
}

void SaveSlots::erase(int index) {
    take(index);
    Record& record = records_.at(index) = never_saved_record(index + 1);
    const GameState any;
    for_each_saved_field(any, [&](const char* name, const auto& /*field*/) { record.set(name, ""); });
}

std::optional<SceneLabel> SaveSlots::restore(int index, GameState& state) const {
    const Record& record = records_.at(index);
    // These three are always the record's; any other field keeps its value when its element is empty.
    state.farmers_name.clear();
    state.farmers_type = 0;
    state.route_type = 0;
    for_each_saved_field(state, [&](const char* name, auto& field) {
        if (const std::string text = record.text(name); !text.empty()) parse(text, field);
    });
    const std::optional<SceneLabel> label = scene_label_from_text(trimmed(record.text("label")));
    // The meeting's lead-out resumes at the meeting itself.
    return label == SceneLabel::p1_9_4 ? SceneLabel::p1_9_1 : label;
}

SlotSummary SaveSlots::summary(int index) const {
    const Record& record = records_.at(index);
    return {record.text("farmers_name"), std::string{trimmed(record.text("datim"))},
            whole(to_number(record.text("farmers_type"))), whole(to_number(record.text("shuukai")))};
}

int SaveSlots::count_in_use() const {
    return static_cast<int>(std::ranges::count_if(records_, in_use));
}

int SaveSlots::first_free() const {
    const auto free = std::ranges::find_if_not(records_, in_use);
    return free == records_.end() ? -1 : static_cast<int>(free - records_.begin());
}

}  // namespace tefo
