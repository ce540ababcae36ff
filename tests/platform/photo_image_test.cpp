#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

using namespace testing;

/// A frame header (SOF0) that claims `width` by `height`, with three components.
std::string frame_header(int width, int height) {
    std::string bytes{"\xFF\xC0\x00\x11\x08", 5};
    for (const int side : {height, width}) bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    return bytes + std::string{"\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10};
}

/// The start of a scan, where a JPEG's header ends.
const std::string kScanHeader{"\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14};

/// The start of a JPEG up to its first scan, whose frame header claims `width` by `height`; no picture follows.
std::string jpeg_header(int width, int height) {
    std::string bytes = "\xFF\xD8\xFF\xE0";
    bytes += std::string{"\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16};
    return bytes + frame_header(width, height) + kScanHeader;
}

/// A JPEG whose frame header, `width` by `height`, follows a segment that holds a 16 by 16 one, just where a reader
/// lands that takes the two bytes after a restart marker, which has no length, for its length. With quantisation tables
/// and a scan, it is decoded, as grey where its data is missing.
std::string jpeg_hiding_its_size(int width, int height) {
    std::string bytes{"\xFF\xD8\xFF\xD0\xFF\xE1\xFF\xFF", 8};
    bytes.resize(bytes.size() + 0xFFFF - 2);
    constexpr std::size_t kMisread = 4 + 0xFFE1;
    bytes.replace(kMisread, frame_header(16, 16).size(), frame_header(16, 16));
    for (const char table : {'\x00', '\x01'}) bytes += std::string{"\xFF\xDB\x00\x43", 4} + table + std::string(64, 1);
    return bytes + frame_header(width, height) + kScanHeader;
}

/// A PNG chunk, with its length and its check.
std::string png_chunk(const std::string& type, const std::string& data) {
    const auto big_endian = [](std::uint32_t number) {
        return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                           static_cast<char>(number >> 8), static_cast<char>(number)};
    };
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : type + data) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return big_endian(data.size()) + type + data + big_endian(~crc);
}

/// The start of a PNG up to its first image data, whose header claims `width` by `height`.
std::string png_header(std::uint32_t width, std::uint32_t height) {
    std::string size;
    for (const std::uint32_t side : {width, height})
        size += {static_cast<char>(side >> 24), static_cast<char>(side >> 16), static_cast<char>(side >> 8),
                 static_cast<char>(side)};
    return std::string{"\x89PNG\r\n\x1A\n"} + png_chunk("IHDR", size + std::string{"\x08\x02\x00\x00\x00", 5}) +
           png_chunk("IDAT", "");
}

TEST(Photograph, OneLargerThanTheGameCanHoldIsRefusedBeforeItIsDecoded) {
    const TempDir dir;
    dir.write("huge.jpg", jpeg_header(65000, 65000));
    dir.write("wide.jpg", jpeg_header(20000, 100));
    dir.write("wide.png", png_header(65535, 2));
    dir.write("hidden.jpg", jpeg_hiding_its_size(20000, 100));
    dir.write("cut.jpg", "\xFF\xD8");
    dir.write("text.jpg", "not a picture");
    ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    log::take_errors();
    const std::vector<std::pair<const char*, const char*>> refused{
        {"huge.jpg", "65000 by 65000"},  {"wide.jpg", "20000 by 100"},     {"wide.png", "65535 by 2"},
        {"hidden.jpg", "20000 by 100"},  {"cut.jpg", "contains no image"}, {"text.jpg", "neither a JPEG nor a PNG"},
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
