#include "platform/desktop_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <ranges>
#include <span>
#include <thread>

#include "core/timeline/cues.h"
#include "platform/detail/piece_stream.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

/// Listens to the real mixer through SDL's disk audio driver.
struct Speakers : testing::Test {
    // SDL reads both variables when it opens its audio, so they are set before the host is made;
    // the host and the cues are optionals for that reason.
    Speakers() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
        host.emplace();
        cues.emplace(*host, TEFO_SOURCE_DIR "/sound");
    }

    /// The mean power of the next second, or with `settled` of the second after what is in the pipeline and the fade
    /// of what was stopped.
    double listen(bool settled = true) const {
        constexpr std::size_t kSecond = std::size_t{44100} * 4;
        // Rounded down to a whole frame of 4 bytes, as 1003 to 1000, so that no sample is split
        // and left stays left. Settling skips half a second, 88200 bytes.
        const std::size_t from = recorded() / 4 * 4 + (settled ? kSecond / 2 : 0);
        while (recorded() < from + kSecond) std::this_thread::sleep_for(std::chrono::milliseconds{20});
        std::vector<std::int16_t> samples(kSecond / 2);
        std::memcpy(samples.data(), folder.read("sound.raw").data() + from, kSecond);
        double sum = 0;
        for (const double sample : samples) sum += sample * sample;
        return sum / static_cast<double>(samples.size());
    }
    // The file grows as the device plays, so its size in bytes is the clock of these tests.
    std::size_t recorded() const { return std::filesystem::file_size(folder / "sound.raw"); }

    /// The samples of both speakers, interleaved, from the moment of the call on.
    std::vector<std::int16_t> record(double seconds) const {
        const std::size_t from = recorded() / 4 * 4;
        // Cut to whole frames before the bytes are counted: 0.5 seconds are 22050 frames, 88200
        // bytes.
        const auto bytes = static_cast<std::size_t>(seconds * 44100) * 4;
        while (recorded() < from + bytes) std::this_thread::sleep_for(std::chrono::milliseconds{20});
        std::vector<std::int16_t> samples(bytes / 2);
        std::memcpy(samples.data(), folder.read("sound.raw").data() + from, bytes);
        return samples;
    }

    // Declared first, so that it is destroyed last, after the cues and the host that writes into
    // it.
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

// Unlike the power from listen, this is in the units of a sample and can be held against
// Ending::edge. The samples must not be empty.
double root_mean_square(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// How a sound goes into silence: how long it still sounds, and how far it is from silence at its last samples.
struct Ending {
    double seconds = 0;
    double edge = 0;
};

// Searches from the back for the last sample that is not zero; `end` counts the samples up to and
// with it. With the last one at index 9999, `end` is 10000, the tail starts at 9960 and the sound
// lasted 10000 / 2 / 44100, about 0.11 seconds. Pure silence gives zero for both, and a sound that
// never stops gives the whole length of the recording.
Ending ending_of(const std::vector<std::int16_t>& samples) {
    constexpr std::ptrdiff_t kLastFrames = 20;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t sample) { return sample != 0; });
    const auto end = samples.rend() - last;
    // Runs on to the end of the recording, as the zeros after the last sound cannot change the
    // maximum.
    const auto tail =
        std::span{samples}.subspan(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, end - 2 * kLastFrames)));
    // Compared by size but returned with its sign, hence the second std::abs below.
    const auto loudest = std::ranges::max(tail, {}, [](std::int16_t sample) { return std::abs(sample); });
    return {.seconds = static_cast<double>(end) / 2 / 44100, .edge = std::abs(static_cast<double>(loudest))};
}

TEST_F(Speakers, NothingStopsDeadButFadesOutWithoutAStep) {
    struct Stop {
        const char* what;
        std::function<void(Speakers&)> start;
        std::function<void(Speakers&)> stop;
        double shortest, longest;
    };
    const auto music = [](Speakers& at) { at.cues->me("p13"); };
    for (const Stop& stop : {
             Stop{"mute", music, [](Speakers& at) { at.host->set_volume(0); }, 0.01, 0.12},
             Stop{"taiki", music, [](Speakers& at) { at.cues->me("taiki"); }, 0.3, 0.6},
             Stop{"stop-all", music, [](Speakers& at) { at.cues->stop_all(); }, 0.3, 0.6},
             Stop{"an effect's stop-all", [](Speakers& at) { at.cues->sound("p74"); },
                  [](Speakers& at) { at.cues->stop_all(); }, 0.05, 0.2},
         }) {
        SCOPED_TRACE(stop.what);
        stop.start(*this);
        record(0.5);
        const double level = root_mean_square(record(0.5));
        // The limit on the edge is a share of this level, so a sound that never started would make
        // it meaningless.
        ASSERT_GT(level, 100);
        stop.stop(*this);
        // One second is longer than the longest fade allowed, so a sound that goes on too long is
        // caught.
        const Ending ending = ending_of(record(1.0));
        // A fade is heard from the first buffer that the device plays after it is asked for.
        EXPECT_GT(ending.seconds, stop.shortest);
        EXPECT_LT(ending.seconds, stop.longest + 0.05);
        EXPECT_LT(ending.edge, level / 20);
        // Undoes the mute of the first case, which would silence the ones after it.
        host->set_volume(1);
        record(0.2);
    }
}

TEST_F(Speakers, TheMusicComesBackGentlyAfterAMute) {
    cues->me("p13");
    record(1.0);
    const double level = root_mean_square(record(0.5));
    host->set_volume(0);
    record(0.5);
    host->set_volume(1);
    const std::vector<std::int16_t> back = record(0.5);
    const auto first = std::ranges::find_if(back, [](std::int16_t sample) { return sample != 0; });
    // Keeps the span below within the recording, and fails if the music did not come back, since
    // `first` is then the end.
    ASSERT_GT(back.end() - first, 40);
    const std::span start{first, first + 40};
    EXPECT_LT(std::abs(static_cast<double>(std::ranges::max(start, {}, [](std::int16_t s) { return std::abs(s); }))),
              level / 20);
}

TEST_F(Speakers, AShortEffectDoesNotCutALongOne) {
    cues->sound("p1");
    // Called only to let a second pass. With the half second that the next call skips, the click
    // has at least 1.5 seconds to end; the same wait below leaves only the long effect to be
    // heard.
    listen(false);
    ASSERT_EQ(listen(), 0) << "the click is over by now";
    cues->sound("p65");
    cues->sound("p1");
    listen(false);
    EXPECT_GT(listen(), 0) << "the reels still spin";
}

TEST_F(Speakers, AMonoEffectPlaysAtFullLevelFromBothSpeakers) {
    // The levels that the effects are mixed to are measured on their files as heard this way.
    constexpr std::size_t kFrames = 44100;
    std::vector<float> file(2 * kFrames);
    PieceStream::open(TEFO_SOURCE_DIR "/sound/effects/p36.ogg")->add_to(file);
    // Taken before the cue, so that the start of the effect is within the second that is read.
    const std::size_t from = recorded() / 4 * 4;
    cues->sound("p36");
    while (recorded() < from + 4 * kFrames) std::this_thread::sleep_for(std::chrono::milliseconds{20});
    std::vector<std::int16_t> heard(2 * kFrames);
    std::memcpy(heard.data(), folder.read("sound.raw").data() + from, 4 * kFrames);

    bool same = true;
    for (std::size_t at = 0; at < heard.size(); at += 2) same = same && heard[at] == heard[at + 1];
    EXPECT_TRUE(same) << "the left and right speakers play the same";
    const auto loudest = [](const auto& samples) {
        return std::ranges::max(
            samples | std::views::transform([](auto sample) { return std::abs(static_cast<double>(sample)); }));
    };
    // The file decodes to floats and the device writes integers, so the peak heard is divided by
    // 32767 first. Two percent of difference is allowed.
    EXPECT_NEAR(loudest(heard) / 32767, loudest(file), loudest(file) / 50);
}

TEST_F(Speakers, ACueWithoutItsFileIsLoggedOnceAndAnUnusedCueNotAtAll) {
    // Drops what was logged earlier, so that the count below is of these cues alone.
    log::take_errors();
    Cues nowhere{*host, folder.path()};
    for (const char* cue : {"p4", "p4", "p30", "taiki"}) nowhere.sound(cue);
    for (const char* cue : {"p4", "p2", "p4"}) nowhere.me(cue);
    EXPECT_EQ(log::take_errors().size(), 2U);
}

/// Counts the pieces that are started, from whatever files the cues name.
struct Turntable final : Host {
    void play_effect(const std::string& /*file*/) override {}
    // Notes the bare name, "p3" for "music/p3.ogg", in the order of the starts.
    void play_music(const std::string& file) override { started.push_back(std::filesystem::path{file}.stem()); }
    void stop_music() override {}
    void stop_all_sounds() override {}
    void set_volume(double /*volume*/) override {}
    void open_address(const std::string& /*address*/) override {}
    void quit() override {}
    void tell_before_ending(const std::string& /*message*/) override {}

    std::vector<std::string> started;
};

TEST(MusicCues, TheFileSaysWhetherAPieceAskedForAgainStartsAgainOrPlaysOn) {
    // The fanfare's file, which plays once, under another cue; and a looping piece under the fanfare's cue.
    TempDir folder;
    std::filesystem::create_directories(folder / "music");
    std::filesystem::copy_file(TEFO_SOURCE_DIR "/sound/music/p9.ogg", folder / "music/p3.ogg");
    std::filesystem::copy_file(TEFO_SOURCE_DIR "/sound/music/p7.ogg", folder / "music/p9.ogg");
    Turntable host;
    Cues cues{host, folder.path()};
    for (const char* cue : {"p3", "p3", "p9", "p9", "taiki", "p9"}) cues.me(cue);
    // "p3" now plays once, so asking twice starts it twice. "p9" now loops, so the second request
    // lets it play on, and only after "taiki" has stopped it does it start again: four starts from
    // six cues.
    EXPECT_EQ(host.started, (std::vector<std::string>{"p3", "p3", "p9", "p9"}));
}

}  // namespace
}  // namespace tefo
