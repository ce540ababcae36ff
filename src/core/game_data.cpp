/*
 * Answers lookups over the parsed data files without failing on an unknown key. Three templates
 * carry this: a map or list lookup that finds nothing yields a shared default value, so nested
 * lookups chain without checks between them. Most results are references into the data, valid only
 * while its containers stay unchanged.
 */
#include "core/game_data.h"

#include <fmt/core.h>

#include <filesystem>
#include <utility>

#include "core/game_state.h"

namespace tefo {
namespace {

/// The training table's column for each crop number.
constexpr std::array InFieldTraining_vege_pos{0, 2, 7, 8, 3, 10, 4, 5, 6, 9, 11};

// One default value for each type, static so that the reference outlives the call.
template <typename Value>
const Value& nothing() {
    static const Value kNothing{};
    return kNothing;
}

// Uses `find` because `operator[]` would insert missing keys and does not work on a const map.
template <typename Key, typename Value>
const Value& by_key(const std::map<Key, Value>& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nothing<Value>() : found->second;
}

// `cmp_less` compares the signed position with the unsigned size without converting either.
template <typename List>
const typename List::value_type& by_position(const List& list, int position) {
    const bool present = position >= 0 && std::cmp_less(position, list.size());
    return present ? list[static_cast<std::size_t>(position)] : nothing<typename List::value_type>();
}

}  // namespace

// Keeps the last folder and the file name; a bare "tefo.xml" has no folder and stays as it is.
std::string data_file_name(const std::string& path) {
    const std::filesystem::path file = path;
    return (file.parent_path().filename() / file.filename()).string();
}

// The base class is initialised first, so the message is built before `file` is moved from.
DataError::DataError(std::string file, int line, std::string_view reason)
    : std::runtime_error{line > 0 ? fmt::format("{}:{}: {}", file, line, reason) : fmt::format("{}: {}", file, reason)},
      file_{std::move(file)},
      line_{line} {}

const FarmerRecord& GameData::farmer(int type) const {
    return by_key(balance.farmers, type);
}

std::array<PastCrop, 2> GameData::last_year(int farmers_type, int route_type, int einou_vptr) const {
    constexpr int kProjectRecord = 5;
    constexpr int kSeedCompanyRecord = 6;
    const int type = route_type == kProjectRoute   ? kProjectRecord
                     : route_type == kCompanyRoute ? kSeedCompanyRecord
                                                   : farmers_type;
    // Records 5 and 6 ignore `einou_vptr` and give entries 0 and 1; for the others, 2 gives
    // entries 2 and 3.
    const int first = type >= kProjectRecord ? 0 : einou_vptr;
    return {by_position(farmer(type).vegi, first), by_position(farmer(type).vegi, first + 1)};
}

const SceneRecord& GameData::scene(int sceneNo) const {
    return by_key(balance.scenes, sceneNo);
}

double GameData::route_motivation(int route_type) const {
    return by_key(balance.route_motivation, route_type);
}

const CropRecord& GameData::crop(int vegeNo) const {
    return by_key(local.crops, vegeNo);
}

const std::string& GameData::text(const std::string& name) const {
    return by_key(local.texts, name);
}

// Crop 5 has column 10 and so reads "FIELD10". A crop number outside the table falls back to
// column 0, "FIELD0".
const std::string& GameData::InFieldTraining_text(int row, int vegeNo) const {
    const int column = by_position(InFieldTraining_vege_pos, vegeNo);
    return by_key(by_position(local.training, row), "FIELD" + std::to_string(column));
}

const std::string& GameData::sales_line(int data, int type, const std::string& group) const {
    return by_key(by_position(by_position(local.sales, data), type), group);
}

// Questions count from 1, so question 0 becomes position -1 and gives an empty list.
const std::vector<std::string>& GameData::quiz_answers(int question) const {
    return by_position(local.quiz, question - 1);
}

}  // namespace tefo
