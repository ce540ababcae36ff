#include "platform/desktop_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "core/timeline/cues.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

/// Listens to the real mixer through SDL's disk audio driver.
struct Speakers : testing::Test {
    Speakers() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
        host.emplace();
        cues.emplace(*host, TEFO_SOURCE_DIR "/sound");
    }

    /// The mean power of the next second, or with `settled` of the second after what is in the pipeline.
    double listen(bool settled = true) const {
        constexpr std::size_t kSecond = std::size_t{44100} * 4;
        const std::size_t from = recorded() / 4 * 4 + (settled ? kSecond / 4 : 0);
        while (recorded() < from + kSecond) std::this_thread::sleep_for(std::chrono::milliseconds{20});
        std::vector<std::int16_t> samples(kSecond / 2);
        std::memcpy(samples.data(), folder.read("sound.raw").data() + from, kSecond);
        double sum = 0;
        for (const double sample : samples) sum += sample * sample;
        return sum / static_cast<double>(samples.size());
    }
    std::size_t recorded() const { return std::filesystem::file_size(folder / "sound.raw"); }

    TempDir folder;
    std::optional<DesktopHost> host;
    std::optional<Cues> cues;
};

TEST_F(Speakers, MusicPlaysUntilTaikiOrStopAllAndIsSilentInTheBackground) {
    cues->me("p1");
    EXPECT_GT(listen(), 0);
    cues->me("taiki");
    EXPECT_EQ(listen(), 0);
    cues->me("p7");
    host->set_volume(0);
    cues->sound("p65");
    EXPECT_EQ(listen(), 0);
    host->set_volume(1);
    EXPECT_GT(listen(), 0);
    cues->sound("p74");
    cues->stop_all();
    EXPECT_EQ(listen(), 0);
}

TEST_F(Speakers, AShortEffectDoesNotCutALongOne) {
    cues->sound("p1");
    listen(false);
    ASSERT_EQ(listen(), 0) << "the click is over by now";
    cues->sound("p65");
    cues->sound("p1");
    listen(false);
    EXPECT_GT(listen(), 0) << "the reels still spin";
}

TEST_F(Speakers, ACueWithoutItsFileIsLoggedOnceAndAnUnusedCueNotAtAll) {
    log::take_errors();
    Cues nowhere{*host, folder.path()};
    for (const char* cue : {"p4", "p4", "p30", "taiki"}) nowhere.sound(cue);
    for (const char* cue : {"p4", "p2", "p4"}) nowhere.me(cue);
    EXPECT_EQ(log::take_errors().size(), 2U);
}

}  // namespace
}  // namespace tefo
