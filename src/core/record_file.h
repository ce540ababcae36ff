#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tefo {

/// One `dt` element of the save file or the ranking file: named texts, in file order.
struct Record {
    std::vector<std::pair<std::string, std::string>> elements;

    /// Empty when there is no such element.
    std::string text(std::string_view name) const;
    /// Replaces the element's text, or appends the element.
    void set(std::string_view name, std::string text);
};

/// A file of records that holds a player's progress, and so is never written over unread: when it is damaged, it is
/// set aside under another name and counts as absent.
class RecordFile {
public:
    explicit RecordFile(std::string path) : path_{std::move(path)} {}

    std::vector<Record> read();
    /// Reads as `read` does, but not while another copy of the game writes, which could find the file damaged too and
    /// set aside a good one in its place. Where no lock can be had, reads all the same.
    std::vector<Record> read_under_lock();
    /// Reads the file again under a `FileLock`, lets `change` alter its records, and writes them back, so that what
    /// another copy of the game wrote since this one last read it is kept; `change` gives false to leave the file as it
    /// is. Gives the records as the file now holds them, read back as the next read will. Throws `FileError`, and
    /// leaves the former file whole.
    std::vector<Record> update(const std::function<bool(std::vector<Record>&)>& change);

    const std::string& path() const { return path_; }

    /// The name under which the last `read` set the file aside; empty when it did not.
    const std::string& set_aside_as() const { return set_aside_as_; }
    /// The last `read` found the file damaged and could not set it aside, so that no write replaces it.
    bool damaged_in_place() const { return damaged_in_place_; }

private:
    /// Gives the text written.
    std::string write(const std::vector<Record>& records);

    std::string path_;
    std::string set_aside_as_;
    /// The file could neither be read nor moved out of the way.
    bool damaged_in_place_ = false;
};

}  // namespace tefo
