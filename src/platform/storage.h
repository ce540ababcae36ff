#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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
    /// Why a write failed, where the player can do something about it.
    enum class Reason {
        /// Any other reason: a full disk, a folder that cannot be written, and the like.
        unwritable,
        /// Another copy of the game held the file's folder for longer than `FileLock::kPatience`.
        held_by_another_copy,
        /// The lock file of the folder cannot be made or locked, so nothing is written.
        cannot_lock,
        /// Something that cannot be removed, a folder say, stands where the new content is first written.
        name_taken,
    };

    explicit FileError(const std::string& what, Reason reason = Reason::unwritable, std::string culprit = {})
        : std::runtime_error{what}, reason_{reason}, culprit_{std::move(culprit)} {}

    Reason reason() const { return reason_; }
    /// The lock file that cannot be used, or what stands in the way; empty for the other reasons.
    const std::string& culprit() const { return culprit_; }

private:
    Reason reason_;
    std::string culprit_;
};

/// A whole file without its byte-order mark, or nothing when there is no such file. Throws `FileError`.
std::optional<std::string> read_file(const std::string& path);
/// Writes a whole file, making its folder if need be, with the mode of the file it replaces. Whatever goes wrong, a
/// power cut or a kill included, the file holds either its former content or all of `text`, and nothing is left beside
/// it. A symbolic link is written through: the file it points to is replaced, and the link stays. Hold a `FileLock` on
/// the file's folder while writing. Throws `FileError`.
void replace_file(const std::string& path, std::string_view text);

/// Keeps other copies of the game from writing in a file's folder for as long as it lives, so that a file can be read
/// and written back without losing what another copy wrote in between. It locks the folder's lock file, `tefo.lock`,
/// which it makes, with the folder, if need be; that file stays, empty. Throws `FileError` when another copy holds
/// the folder for longer than `patience`, far longer than any write takes, and when the lock file cannot be made or
/// locked: nothing is then written unlocked.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kPatience{5000};
    static constexpr const char* kFileName = "tefo.lock";

    explicit FileLock(const std::string& path, std::chrono::milliseconds patience = kPatience);
    /// Locks at once when no other copy holds the folder, and gives nothing when one does. The locks that this thread
    /// takes in the folder while it lives share it, instead of waiting for it: so a screen can wait for the folder
    /// without stopping, then write. Throws `FileError` as the constructor does.
    static std::optional<FileLock> try_hold(const std::string& path);

    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileLock() = default;
    /// Opens the lock file and tries to lock it until `patience` has passed. False when another copy held it so long.
    bool lock(const std::string& path, std::chrono::milliseconds patience);

    /// The lock file, open and locked; -1 while another lock of this thread is shared.
    int file_ = -1;
    /// The lock file that this lock lets the others of this thread share; empty when it does not.
    std::string shared_;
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
