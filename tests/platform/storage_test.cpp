#include "platform/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temp_dir.h"

namespace tefo {
namespace {

using namespace testing;

TEST(Storage, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    const TempDir dir;
    replace_file(dir / "new/folder/file", "\xEF\xBB\xBFniébé\n");
    EXPECT_EQ(read_file(dir / "new/folder/file"), "niébé\n");
    EXPECT_EQ(read_file(dir / "new/other"), std::nullopt);
    EXPECT_THROW(read_file(dir / "new/folder"), FileError);
}

TEST(Storage, AWriteThatRunsOutOfRoomLeavesTheFormerFileWhole) {
    const TempDir dir;
    dir.write("file", "former");
    const std::string long_text(100'000, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{50'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THAT([&] { replace_file(dir / "file", long_text); }, ThrowsMessage<FileError>(HasSubstr(dir / "file")));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(dir.read("file"), "former");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir.path()}, {}), 1);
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

TEST(Storage, APhoneKeepsItsDocumentsInThePrivateStorage) {
    const Folders phone = user_folders(true);
    EXPECT_EQ(phone.documents, phone.storage);
    EXPECT_NE(user_folders(false).documents, phone.storage);
}

}  // namespace
}  // namespace tefo
