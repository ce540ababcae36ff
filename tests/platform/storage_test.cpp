/*
 * Checks reading, replacing, setting aside and locking of files against real temporary folders, so
 * that modes, links, signals and locks act as the kernel makes them. Steps that would kill the
 * program or need an ordinary user run in a child process, and the parent then looks at what was
 * left on disk. Limits, signal handlers, the umask and environment variables belong to the whole
 * process, so each test that changes them in the parent puts them back before it ends.
 */
#include "platform/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>

#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

using namespace testing;

// The parent folders do not exist beforehand, so the write has to create them. The byte order mark
// does not come back from the read. A missing file is an ordinary answer, nullopt, while something
// that exists but cannot be read throws.
TEST(Storage, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    const TempDir dir;
    replace_file(dir / "new/folder/file", "\xEF\xBB\xBFniébé\n");
    EXPECT_EQ(read_file(dir / "new/folder/file"), "niébé\n");
    EXPECT_EQ(read_file(dir / "new/other"), std::nullopt);
    EXPECT_THROW(read_file(dir / "new/folder"), FileError);
}

/// Cuts writes off past 50,000 bytes: with the signal ignored the write fails, and by default the kernel kills the
/// program in the middle of it.
void limit_file_size(void (*on_limit)(int)) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. Keeping the hard limit as it was lets the caller raise the
    // soft one again without privileges.
    const rlimit tight{50'000, usual.rlim_max};
    std::signal(SIGXFSZ, on_limit);
    setrlimit(RLIMIT_FSIZE, &tight);
}

// The text is twice the limit, so the write stops partway. After the kill no cleanup code can have
// run in the child, so the count of one holds only if the partial content never had a name in the
// folder.
TEST(Storage, AWriteCutShortLeavesTheFormerFileWholeAndNothingBesideIt) {
    const TempDir dir;
    const std::string long_text(100'000, 'x');
    dir.write("file", "former");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Fetches the former handler for the restore below; limit_file_size sets the same disposition
    // again but drops what it replaced.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    limit_file_size(SIG_IGN);
    EXPECT_THAT([&] { replace_file(dir / "file", long_text); }, ThrowsMessage<FileError>(HasSubstr(dir / "file")));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(dir.read("file"), "former");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir.path()}, {}), 1);

    const auto killed_while_writing = [&] {
        // By default SIGXFSZ also dumps core, which this prevents. These changes happen in the
        // child that EXPECT_EXIT starts, so nothing has to be restored.
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        limit_file_size(SIG_DFL);
        replace_file(dir / "file", long_text);
    };
    EXPECT_EXIT(killed_while_writing(), KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(dir.read("file"), "former");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir.path()}, {}), 1);
}

TEST(Storage, AReplacedFileKeepsItsMode) {
    const TempDir dir;
    // st_mode also holds the file type, so it is masked down to the permission bits before
    // comparing.
    const auto mode_of = [&](const char* name) {
        struct stat status {};
        stat((dir / name).c_str(), &status);
        return status.st_mode & 0777;
    };
    // Under a common umask of 022 a newly created file could not get 0664, only 0644, so that mode
    // survives only when it is carried over explicitly.
    for (const mode_t mode : {0444, 0600, 0664}) {
        dir.write("file", "former");
        chmod((dir / "file").c_str(), mode);
        replace_file(dir / "file", "new");
        EXPECT_EQ(dir.read("file"), "new");
        EXPECT_EQ(mode_of("file"), mode);
    }
    // The umask can be read only by setting it, hence the brief zero. With a mask of 022 a fresh
    // file is expected to have 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    replace_file(dir / "fresh", "new");
    EXPECT_EQ(mode_of("fresh"), 0666 & ~mask);
}

// The lock covers a folder, not a file: another name in the same folder is refused, even within
// one process, while the parent folder has a lock of its own. The lambda's lock ends with each
// call, so a successful try leaves nothing held for the next check.
TEST(Storage, OneCopyAtATimeWritesInAFolder) {
    using namespace std::chrono_literals;
    const TempDir dir;
    const auto lock = [&](const char* name) { const FileLock briefly(dir / name, 50ms); };
    std::optional<FileLock> held{std::in_place, dir / "new/folder/file"};
    EXPECT_THAT([&] { lock("new/folder/other"); }, ThrowsMessage<FileError>(HasSubstr(dir / "new/folder/other")));
    EXPECT_NO_THROW(lock("new/file"));
    held.reset();
    EXPECT_NO_THROW(lock("new/folder/other"));
}

TEST(Storage, TheLockIsAFileOfItsOwnAndWithoutItNothingIsWritten) {
    using namespace std::chrono_literals;
    const TempDir dir;
    // A folder that can be written but not listed still keeps a second copy out.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir / "tefo").c_str(), 0333), 0);
    // mkdir's mode is cut by the umask, 0333 becoming 0311 under 022, so chmod is needed to give
    // others the right to write.
    ASSERT_EQ(chmod((dir / "tefo").c_str(), 0333), 0);
    EXPECT_EXIT(as_ordinary_user([&] {
                    const FileLock held{dir / "tefo/file"};
                    EXPECT_THAT(
                        [&] { const FileLock second(dir / "tefo/other", 50ms); },
                        Throws<FileError>(Property(&FileError::reason, FileError::Reason::held_by_another_copy)));
                }),
                ExitedWithCode(0), "");
    // So that the folder can be emptied, by a player who is not root.
    chmod((dir / "tefo").c_str(), 0755);
    EXPECT_TRUE(dir.holds("tefo/tefo.lock"));

    // A folder in the lock file's place makes locking impossible. That must be told apart from a
    // lock held elsewhere, and the culprit is the lock file, not the file to be written.
    std::filesystem::create_directories(dir / "taken/tefo.lock");
    EXPECT_THAT([&] { const FileLock lock(dir / "taken/file"); },
                Throws<FileError>(AllOf(Property(&FileError::reason, FileError::Reason::cannot_lock),
                                        Property(&FileError::culprit, dir / "taken/tefo.lock"))));
}

// A hold taken with try_hold admits further locks from its own process. A plainly constructed
// FileLock admits none, so it can stand in for another copy, and try_hold then comes back empty
// instead of throwing.
TEST(Storage, AScreenCanHoldAFolderWhileItsOwnWritesShareTheLock) {
    using namespace std::chrono_literals;
    const TempDir dir;
    std::optional<FileLock> held = FileLock::try_hold(dir / "file");
    ASSERT_TRUE(held);
    EXPECT_NO_THROW(const FileLock shared(dir / "other", 50ms));
    EXPECT_TRUE(FileLock::try_hold(dir / "other"));
    // The shared hold has to go first, or the next lock would join it instead of excluding others.
    held.reset();
    const FileLock other_copy{dir / "file"};
    EXPECT_FALSE(FileLock::try_hold(dir / "file"));
}

TEST(Storage, ALinkIsWrittenThroughAndStays) {
    const TempDir dir;
    // The second target is relative and is resolved from the link's own folder, so it too leads to
    // elsewhere/file.
    for (const std::string& target : {dir / "elsewhere/file", std::string{"../elsewhere/file"}}) {
        dir.write("elsewhere/file", "former");
        std::filesystem::create_directories(dir / "tefo");
        // Removes the link itself, not its target. create_symlink fails when the name exists, so
        // the second round depends on this; in the first there is nothing to remove.
        std::filesystem::remove(dir / "tefo/file");
        std::filesystem::create_symlink(target, dir / "tefo/file");
        replace_file(dir / "tefo/file", "new");
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "tefo/file")) << target;
        EXPECT_EQ(dir.read("elsewhere/file"), "new") << target;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir / "elsewhere"}, {}), 1) << target;
    }
}

TEST(Storage, WhatStandsWhereTheNewContentGoesIsNamed) {
    const TempDir dir;
    dir.write("file", "former");
    // The inner folder keeps file.new from being empty, so a plain remove cannot clear it out of
    // the way.
    std::filesystem::create_directories(dir / "file.new/inside");
    EXPECT_THAT([&] { replace_file(dir / "file", "new"); },
                Throws<FileError>(AllOf(Property(&FileError::reason, FileError::Reason::name_taken),
                                        Property(&FileError::culprit, dir / "file.new"))));
    EXPECT_EQ(dir.read("file"), "former");
}

TEST(Storage, SettingAsideKeepsEveryEarlierCopy) {
    const TempDir dir;
    for (const char* text : {"first", "second"}) {
        dir.write("file", text);
        set_file_aside(dir / "file");
    }
    EXPECT_FALSE(dir.holds("file"));
    EXPECT_EQ(dir.read("file.damaged-1"), "first");
    EXPECT_EQ(dir.read("file.damaged-2"), "second");
}

TEST(Storage, OnlyPlainFilesAreReadAndNothingWaitsForAWriter) {
    const TempDir dir;
    // Opening a pipe for reading normally waits until someone opens it for writing, and /dev/zero
    // never reaches an end. Either would hang a reader that did not check the kind of file first.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_THAT([&] { read_file(dir / "pipe"); }, ThrowsMessage<FileError>(HasSubstr("not a plain file")));
    EXPECT_THROW(read_file("/dev/zero"), FileError);
}

/// Sets an environment variable for the life of the object.
class Setting {
public:
    Setting(const char* name, const char* value) : name_{name} {
        // The former value is copied because setenv may invalidate the pointer getenv returned. A
        // variable that was unset stays distinct from an empty one, so the destructor knows
        // whether to restore or unset.
        if (const char* former = std::getenv(name)) former_ = former;
        setenv(name, value, 1);
    }
    ~Setting() {
        if (former_) {
            setenv(name_, former_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> former_;
};

TEST(Storage, FoldersAreNeverTakenRelativeToTheWorkingFolder) {
    const TempDir dir;
    const std::vector<std::vector<std::pair<const char*, std::string>>> environments{
        {{"HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}},
        {{"HOME", "home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}},
        {{"HOME", dir.path()}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "."}},
    };
    dir.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"Papers\"\n");
    for (const auto& environment : environments) {
        // Setting can be neither copied nor moved, so the vector holds pointers. They are
        // destroyed at the end of each round, which restores the environment before the next.
        std::vector<std::unique_ptr<Setting>> settings;
        settings.reserve(environment.size());
        for (const auto& [name, value] : environment)
            settings.push_back(std::make_unique<Setting>(name, value.c_str()));
        const Folders folders = user_folders(false);
        EXPECT_TRUE(std::filesystem::path{folders.documents}.is_absolute()) << folders.documents;
        EXPECT_TRUE(std::filesystem::path{folders.storage}.is_absolute()) << folders.storage;
    }
    const Setting home{"HOME", dir.path().c_str()};
    const Setting data{"XDG_DATA_HOME", (dir / "data").c_str()};
    const Setting config{"XDG_CONFIG_HOME", dir.path().c_str()};
    // The comment line is passed over and $HOME is replaced by its value, while the absolute path
    // written further down is taken as it stands.
    dir.write("user-dirs.dirs", "# written by the desktop\nXDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n");
    EXPECT_EQ(user_folders(false).documents, dir / "Papiers");
    EXPECT_EQ(user_folders(false).storage, dir / "data");
    dir.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n");
    EXPECT_EQ(user_folders(false).documents, "/srv/papers");
}

TEST(Storage, APhoneKeepsItsDocumentsInThePrivateStorage) {
    const Folders phone = user_folders(true);
    EXPECT_EQ(phone.documents, phone.storage);
    EXPECT_NE(user_folders(false).documents, phone.storage);
}

}  // namespace
}  // namespace tefo
