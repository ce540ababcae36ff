#include "platform/storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <glib.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace tefo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string install_folder() {
    const fs::path program = program_folder();
    std::error_code unreadable;
    const fs::path installed = program.parent_path() / "share" / "tefo";
    if (fs::is_directory(installed, unreadable)) return installed;
    // A fresh build runs from somewhere under the source tree.
    for (fs::path above = program; above.has_relative_path(); above = above.parent_path()) {
        if (fs::is_directory(above / "xml", unreadable) && fs::is_directory(above / "pict", unreadable)) return above;
    }
    return program.parent_path();
}

/// A folder named by the environment, unless it is missing or relative, which the XDG rules say to ignore.
std::optional<fs::path> absolute_folder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path{value}.is_absolute()) return std::nullopt;
    return value;
}

fs::path home_folder() {
    if (std::optional<fs::path> home = absolute_folder("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && user->pw_dir != nullptr && fs::path{user->pw_dir}.is_absolute()) return user->pw_dir;
    return "/";
}

/// The documents folder that the desktop's `user-dirs.dirs` names, as `$HOME/...` or as an absolute path.
std::optional<fs::path> chosen_documents(const fs::path& home) {
    const fs::path config = absolute_folder("XDG_CONFIG_HOME").value_or(home / ".config");
    std::ifstream dirs{config / "user-dirs.dirs"};
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        if (!line.starts_with(kKey) || !line.ends_with('"') || line.size() < kKey.size() + 1) continue;
        std::string_view value{line.begin() + static_cast<std::ptrdiff_t>(kKey.size()), line.end() - 1};
        if (value.starts_with("$HOME/")) return home / value.substr(std::string_view{"$HOME/"}.size());
        if (value.starts_with('/')) return fs::path{value};
    }
    return std::nullopt;
}

[[noreturn]] void fail(std::string_view action, const std::string& path, std::string_view reason) {
    throw FileError{fmt::format("{}: cannot be {}: {}", path, action, reason)};
}

[[noreturn]] void fail_writing(const std::string& path) {
    fail("written", path, g_strerror(errno));
}

[[noreturn]] void fail_locking(const std::string& path, const std::string& lock_file) {
    throw FileError{
        fmt::format("{}: cannot be written: its lock file {} cannot be used: {}", path, lock_file, g_strerror(errno)),
        FileError::Reason::cannot_lock, lock_file};
}

/// The lock files that a `FileLock::try_hold` of this thread holds, which its other locks share.
std::set<std::string>& shared_locks() {
    thread_local std::set<std::string> shared;
    return shared;
}

std::string lock_file_of(const std::string& path) {
    return fs::path{path}.parent_path() / FileLock::kFileName;
}

/// The file that `path` names, through the symbolic links that lead to it. A relative link starts from its own folder.
std::string link_target(const std::string& path) {
    constexpr int kMostLinks = 40;
    fs::path file = path;
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code not_a_link;
        const fs::path target = fs::read_symlink(file, not_a_link);
        if (not_a_link) return file;
        file = file.parent_path() / target;
    }
    fail("written", path, g_strerror(ELOOP));
}

/// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_{descriptor} {}
    Descriptor(Descriptor&& other) noexcept : descriptor_{std::exchange(other.descriptor_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

void write_all(const Descriptor& file, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        const ssize_t written = write(file.get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail_writing(path);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Writes the new content where no one reads it yet, and gives it the name `temporary` only once it is whole and on
/// the disk. An unnamed file vanishes with a game that is killed while writing; a file system that has none gets a
/// named one, which the next write replaces.
void write_aside(const std::string& folder, const std::string& temporary, std::string_view text,
                 std::optional<mode_t> mode, const std::string& path) {
    constexpr mode_t kReadAndWrite = 0666;
    // What a write that was cut short left; a folder there cannot be removed, and is named for the player to remove.
    if (unlink(temporary.c_str()) != 0 && errno == EISDIR) {
        throw FileError{fmt::format("{}: cannot be written: {} is in the way", path, temporary),
                        FileError::Reason::name_taken, temporary};
    }
    Descriptor file{open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kReadAndWrite)};
    const bool unnamed = static_cast<bool>(file);
    if (!unnamed) {
        file = Descriptor{open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite)};
        if (!file) fail_writing(path);
    }
    write_all(file, text, path);
    if (mode && fchmod(file.get(), *mode) != 0) fail_writing(path);
    if (fsync(file.get()) != 0) fail_writing(path);
    if (unnamed) {
        const std::string itself = fmt::format("/proc/self/fd/{}", file.get());
        if (linkat(AT_FDCWD, itself.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) fail_writing(path);
    }
}

/// So that the new name survives a power cut too.
void sync_folder(const std::string& folder) {
    const Descriptor opened{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (opened) fsync(opened.get());
}

}  // namespace

Folders user_folders(bool phone) {
    const fs::path home = home_folder();
    const std::string storage = absolute_folder("XDG_DATA_HOME").value_or(home / ".local/share");
    const std::string documents = chosen_documents(home).value_or(home / "Documents");
    return {install_folder(), phone ? storage : documents, storage};
}

std::string program_folder() {
    std::error_code unknown;
    return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::optional<std::string> read_file(const std::string& path) {
    // Without blocking, so that a named pipe or a device at the path cannot hold the game up before it is refused.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);  // NOLINT(*-vararg)
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail("read", path, std::generic_category().message(errno));
    }
    const auto reason = [&](const std::string& why) {
        close(file);
        fail("read", path, why);
    };
    struct stat about {};
    if (fstat(file, &about) != 0) reason(std::generic_category().message(errno));
    if (!S_ISREG(about.st_mode)) reason("it is not a plain file");
    std::string text;
    std::array<char, 65536> chunk{};
    for (;;) {
        const ssize_t got = read(file, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) reason(std::generic_category().message(errno));
        if (got == 0) break;
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(file);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void replace_file(const std::string& path, std::string_view text) {
    std::error_code no_folder;
    fs::create_directories(fs::path{path}.parent_path(), no_folder);
    if (no_folder) fail("written", path, no_folder.message());
    // The new content is made beside the file that it replaces, so that renaming it there replaces it at once.
    const std::string target = link_target(path);
    const std::string folder = fs::path{target}.parent_path();

    // A file made read-only, or private, stays so.
    constexpr mode_t kPermissions = 0777;
    struct stat former {};
    std::optional<mode_t> mode;
    if (stat(target.c_str(), &former) == 0 && S_ISREG(former.st_mode)) mode = former.st_mode & kPermissions;

    const std::string temporary = target + ".new";
    try {
        write_aside(folder, temporary, text, mode, path);
        if (rename(temporary.c_str(), target.c_str()) != 0) fail_writing(path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    sync_folder(folder);
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    if (shared_locks().contains(lock_file_of(path))) return;
    if (!lock(path, patience)) {
        throw FileError{fmt::format("{}: cannot be written: another copy of the game is writing in its folder", path),
                        FileError::Reason::held_by_another_copy};
    }
}

std::optional<FileLock> FileLock::try_hold(const std::string& path) {
    FileLock held;
    const std::string lock_file = lock_file_of(path);
    if (!shared_locks().contains(lock_file)) {
        if (!held.lock(path, std::chrono::milliseconds{0})) return std::nullopt;
        shared_locks().insert(lock_file);
        held.shared_ = lock_file;
    }
    return held;
}

bool FileLock::lock(const std::string& path, std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    std::error_code no_folder;
    fs::create_directories(fs::path{path}.parent_path(), no_folder);
    if (no_folder) fail("written", path, no_folder.message());
    // Read only is enough to lock it, so a lock file made read-only still serves.
    const std::string lock_file = lock_file_of(path);
    constexpr mode_t kReadAndWrite = 0666;
    file_ = open(lock_file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite);  // NOLINT(*-vararg)
    if (file_ < 0) fail_locking(path, lock_file);
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int reason = errno;
            close(std::exchange(file_, -1));
            errno = reason;
            fail_locking(path, lock_file);
        }
        if (std::chrono::steady_clock::now() >= give_up) {
            close(std::exchange(file_, -1));
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_{std::exchange(other.file_, -1)}, shared_{std::exchange(other.shared_, {})} {}

FileLock::~FileLock() {
    if (!shared_.empty()) shared_locks().erase(shared_);
    // Closing the lock file lifts the lock.
    if (file_ >= 0) close(file_);
}

std::string set_file_aside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path, number);
        std::error_code error;
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error) fail("set aside", path, error.message());
        return aside;
    }
}

std::size_t utf8_length(std::string_view bytes) {
    const char* end = nullptr;
    g_utf8_validate_len(bytes.data(), bytes.size(), &end);
    return static_cast<std::size_t>(end - bytes.data());
}

std::string valid_utf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    g_autofree char* valid = g_utf8_make_valid(bytes.data(), std::ssize(bytes));
    return valid;
}

std::string datim() {
    g_autoptr(GDateTime) now = g_date_time_new_now_local();
    g_autofree char* text = g_date_time_format(now, "%Y/%m/%d %H:%M:%S");
    return text;
}

}  // namespace tefo
