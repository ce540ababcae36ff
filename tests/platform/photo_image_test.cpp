#include <gmock/gmock.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

using namespace testing;

/// The start of a JPEG up to its frame header, which claims `width` by `height`; no picture follows.
std::string jpeg_header(int width, int height) {
    std::string bytes = "\xFF\xD8\xFF\xE0";
    bytes += std::string{"\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16};
    bytes += std::string{"\xFF\xC0\x00\x11\x08", 5};
    for (const int side : {height, width}) bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    return bytes + std::string{"\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10};
}

TEST(Photograph, OneLargerThanTheGameCanHoldIsRefusedBeforeItIsDecoded) {
    const TempDir dir;
    dir.write("huge.jpg", jpeg_header(65000, 65000));
    dir.write("wide.jpg", jpeg_header(20000, 100));
    dir.write("wide.png", std::string{"\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\xFF\xFF\x00\x00\x00\x02", 24});
    dir.write("text.jpg", "not a picture");
    ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    log::take_errors();
    const std::vector<std::pair<const char*, const char*>> refused{{"huge.jpg", "65000 by 65000"},
                                                                   {"wide.jpg", "20000 by 100"},
                                                                   {"wide.png", "65535 by 2"},
                                                                   {"text.jpg", "neither a JPEG nor a PNG"},
                                                                   {"pipe.jpg", "not a plain file"}};
    for (const auto& [name, reason] : refused) {
        EXPECT_EQ(photo_image(dir / name, {100, 100}), nullptr) << name;
        EXPECT_THAT(log::take_errors(), ElementsAre(AllOf(HasSubstr(dir / name), HasSubstr(reason)))) << name;
    }
    EXPECT_NE(photo_image(TEFO_SOURCE_DIR "/pict/demo_5_01.jpg", {100, 100}), nullptr);
    EXPECT_THAT(log::take_errors(), IsEmpty());
}

}  // namespace
}  // namespace tefo
