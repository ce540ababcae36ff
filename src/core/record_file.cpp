/*
 * Turns an XML file into records of named texts and back. Text passes the encoding check before it
 * reaches the parser, and a std::runtime_error on the way makes `read` move the file aside and
 * give no records. `update` holds the lock from its read to its write, so the change rests on what
 * the file holds at that moment. `read` also sets damaged_in_place_, which `write` consults before
 * it replaces the file, so a write must follow a read.
 */
#include "core/record_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/comma_list.h"
#include "core/game_data.h"
#include "core/xml_file.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace tefo {
namespace {

constexpr auto kName = &std::pair<std::string, std::string>::first;

/// Far longer than any field the game writes, and short enough that a name can be laid out at once.
constexpr std::size_t kLongestField = 4096;

/// Text in another encoding would be read with replacement characters and written back so, losing what it said.
void check_encoding(const std::string& path, std::string_view text) {
    if (const std::size_t valid = utf8_length(text); valid < text.size()) {
        throw DataError{path, 1 + static_cast<int>(std::count(text.begin(), text.begin() + valid, '\n')),
                        "Not UTF-8 text"};
    }
    // Text without a declaration passes, as `write` leaves the declaration out.
    if (!text.starts_with("<?xml")) return;
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t encoding = declaration.find("encoding");
    const std::size_t open = declaration.find_first_of("\"'", encoding);
    if (encoding == std::string_view::npos || open == std::string_view::npos) return;
    // The name ends at the same kind of quote that opened it, so either kind will do. Upper case
    // lets utf-8 pass as UTF-8.
    std::string name{declaration.substr(open + 1, declaration.find(declaration[open], open + 1) - open - 1)};
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    if (name != "UTF-8" && name != "UTF8") throw DataError{path, 1, "Declares the encoding " + name};
}

std::vector<Record> parse_records(const std::string& path, std::string text) {
    // A blank file counts as one without records, not as damaged. `read_records` relies on this
    // when it passes on an empty text for an absent file.
    if (trimmed(text).empty()) return {};
    check_encoding(path, text);
    const XmlFile file{path, std::move(text)};
    std::vector<Record> records;
    for (const pugi::xml_node dt : file.root().children("dt")) {
        Record& record = records.emplace_back();
        for (const pugi::xml_node child : dt.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string field = exact_text(child);
            if (field.size() > kLongestField) file.reject(child, fmt::format("{} is too long", child.name()));
            record.elements.emplace_back(child.name(), std::move(field));
        }
    }
    // An empty root is a valid file without records. A root with content but no `dt` is rejected,
    // or the next write would replace that content.
    if (records.empty() && file.root().first_child()) file.reject(file.root(), "Holds something other than records");
    return records;
}

std::vector<Record> read_records(const std::string& path) {
    return parse_records(path, read_file(path).value_or(""));
}

}  // namespace

std::string Record::text(std::string_view name) const {
    const auto found = std::ranges::find(elements, name, kName);
    return found == elements.end() ? "" : found->second;
}

void Record::set(std::string_view name, std::string text) {
    // Of elements with the same name the first is changed, which is also the one that `text`
    // gives.
    const auto found = std::ranges::find(elements, name, kName);
    if (found == elements.end()) {
        elements.emplace_back(name, std::move(text));
    } else {
        found->second = std::move(text);
    }
}

std::vector<Record> RecordFile::read() {
    // Both marks speak of the last read alone, so they are cleared before anything can fail.
    damaged_in_place_ = false;
    set_aside_as_.clear();
    try {
        return read_records(path_);
    } catch (const std::runtime_error& damage) {
        try {
            set_aside_as_ = set_file_aside(path_);
            log::warning(fmt::format("{}; set aside as {}", damage.what(), set_aside_as_));
        } catch (const FileError& error) {
            damaged_in_place_ = true;
            log::error(fmt::format("{}; {}", damage.what(), error.what()));
        }
        return {};
    }
}

std::vector<Record> RecordFile::read_under_lock() {
    // Declared outside the try block, so that a lock once taken is held until the read is done.
    std::optional<FileLock> lock;
    try {
        lock.emplace(path_);
    } catch (const FileError& error) {
        log::warning(fmt::format("{}; read without waiting", error.what()));
    }
    return read();
}

std::vector<Record> RecordFile::update(const std::function<bool(std::vector<Record>&)>& change) {
    const FileLock lock{path_};
    std::vector<Record> records = read();
    // On false the records go back as they stand in memory, so `change` must not have altered them
    // if they are to match the file.
    if (!change(records)) return records;
    std::string written = write(records);
    // The text as written may read back otherwise: a carriage return, say, comes back as a line feed.
    try {
        // The file is already replaced here, so text that does not parse is only logged, and the
        // caller gets the records that were written.
        return parse_records(path_, std::move(written));
    } catch (const std::runtime_error& odd) {
        log::warning(fmt::format("{}: {}", path_, odd.what()));
        return records;
    }
}

std::string RecordFile::write(const std::vector<Record>& records) {
    // Tries once more to move the damaged file away. If that throws, the replacement below is not
    // reached and the mark stays set.
    if (damaged_in_place_) set_file_aside(path_);
    damaged_in_place_ = false;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("xml");
    for (const Record& record : records) {
        pugi::xml_node dt = root.append_child("dt");
        for (const auto& [name, text] : record.elements) {
            pugi::xml_node element = dt.append_child(name.c_str());
            if (!text.empty()) element.text().set(text.c_str());
        }
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    replace_file(path_, text.str());
    return std::move(text).str();
}

}  // namespace tefo
