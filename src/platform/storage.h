#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tefo {

/// The three places where the game has files.
struct Folders {
    /// Read only: `xml/`, `pict/` and the game's other files.
    std::string install;
    /// The save file and the language file.
    std::string documents;
    /// The ranking file.
    std::string storage;
};

/// The folders of this user and this copy of the game. A phone keeps its documents in the private storage.
Folders user_folders(bool phone);
/// The folder of the running program.
std::string program_folder();

/// A file operation failed. `what()` names the file and the reason in one line.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A whole file without its byte-order mark, or nothing when there is no such file. Throws `FileError`.
std::optional<std::string> read_file(const std::string& path);
/// Writes a whole file, making its folder if need be, with the mode of the file it replaces. Whatever goes wrong, a
/// power cut or a kill included, the file holds either its former content or all of `text`, and nothing is left beside
/// it. Hold a `FileLock` on the file's folder while writing. Throws `FileError`.
void replace_file(const std::string& path, std::string_view text);

/// Keeps other copies of the game from writing in a file's folder for as long as it lives, so that a file can be read
/// and written back without losing what another copy wrote in between. Makes the folder if need be. Throws `FileError`
/// when another copy holds the folder for longer than `patience`, far longer than any write takes.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kPatience{5000};

    explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    /// The folder, open; -1 where it cannot be opened, which leaves it unlocked.
    int folder_ = -1;
};
/// Renames a file to the first free name `<path>.damaged-<n>`, and returns that name. Throws `FileError`.
std::string set_file_aside(const std::string& path);

/// How many bytes from the start of `bytes` are UTF-8 text without a nul.
std::size_t utf8_length(std::string_view bytes);
/// `bytes` with U+FFFD in place of whatever is not UTF-8.
std::string valid_utf8(std::string_view bytes);
/// The local date and time, as in "2026/03/07 09:05:02".
std::string datim();

}  // namespace tefo
