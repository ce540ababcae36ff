/*
 * Hands paint_all batches of plain tiles and checks what its taker receives. Each tile has its own
 * colour, which shows whether the pixels belong to the job they are handed over for, and keeps a
 * record of the threads that painted it. The tests cover delivery on the calling thread, how far
 * painting may run ahead of the taker, and a taker that throws. Jobs hold bare pointers, so the
 * tiles live in a vector of their own that outlasts the call.
 */
#include "platform/detail/paint_jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace tefo {
namespace {

/// A plain square that notes where and when it was painted.
class Tile final : public Image {
public:
    // The number goes into the red byte, so colours differ for numbers up to 255; tile 3 is
    // 0x030080. The blue 0x80 keeps tile 0 apart from black.
    Tile(int number, Size size, bool shareable)
        : Image{"tile " + std::to_string(number)},
          size_{size},
          color_{0x10000U * number + 0x80U},
          shareable_{shareable} {}

    Rect bounds() const override { return Rect::of(size_); }
    bool paints_on_any_thread() const override { return shareable_; }

    // May run on several threads at once for bands of one tile, so its notes are guarded. The lock
    // is released before the fill, or the bands would be painted one after another.
    void paint(const Brush& brush) const override {
        {
            const std::scoped_lock lock{mutex_};
            threads_.insert(std::this_thread::get_id());
        }
        begun_ = true;
        brush.use(color_);
        brush.trace(bounds());
        cairo_fill(brush.cairo);
    }

    // The colour as an opaque ARGB32 pixel: 0xFF030080 for tile 3.
    std::uint32_t pixel() const { return 0xFF000000U | color_.rgb; }
    bool begun() const { return begun_; }
    // Returns a copy made under the lock, so the caller can read it or merge from it freely.
    std::set<std::thread::id> threads() const {
        const std::scoped_lock lock{mutex_};
        return threads_;
    }

private:
    Size size_;
    Color color_;
    bool shareable_;
    // Atomic, as a taker on the calling thread reads it while other threads paint.
    mutable std::atomic<bool> begun_ = false;
    mutable std::mutex mutex_;
    mutable std::set<std::thread::id> threads_;
};

std::uint32_t pixel_at(const Surface& pixels, int x, int y) {
    std::uint32_t pixel = 0;
    // The stride is in bytes and a pixel takes 4: with a stride of 6000, pixel 2 of row 1 is at
    // 6008.
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(pixels.get()) + std::ptrdiff_t{4} * x;
    std::memcpy(&pixel, cairo_image_surface_get_data(pixels.get()) + offset, sizeof pixel);
    return pixel;
}

TEST(PaintAll, HandsOverEveryJobOnceWholeAndOnTheCallingThread) {
    // Large and small, shareable and not, in no order: the large ones are cut into bands for several threads.
    const std::vector<std::pair<Size, bool>> kinds = {{{1500, 900}, true}, {{40, 30}, true},    {{300, 200}, false},
                                                      {{2, 2}, true},      {{900, 1500}, true}, {{120, 700}, false},
                                                      {{1000, 1000}, true}};
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<PaintJob> jobs;
    for (int round = 0; round < 3; ++round) {
        for (const auto& [size, shareable] : kinds) {
            // The size is read before the tile is added, so a tile's number is also the index of
            // its job. The tile stays in place on the heap when the vector grows, which keeps the
            // job's pointer good.
            const auto& tile = tiles.emplace_back(std::make_unique<Tile>(tiles.size(), size, shareable));
            jobs.push_back({tile.get(), 1, Rect::of(size)});
        }
    }
    const auto caller = std::this_thread::get_id();
    std::vector<int> times_handed(jobs.size());
    paint_all(jobs, [&](std::size_t index, Surface pixels) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ASSERT_LT(index, jobs.size());
        ++times_handed[index];
        const Rect& area = jobs[index].area;
        const int width = cairo_image_surface_get_width(pixels.get());
        const int height = cairo_image_surface_get_height(pixels.get());
        ASSERT_EQ(width, area.w);
        ASSERT_EQ(height, area.h);
        // The corners and the middle lie in different bands of a tile that is cut up, so a band
        // left out at either end would show.
        for (const auto& [x, y] :
             {std::pair{0, 0}, {width - 1, 0}, {width / 2, height / 2}, {0, height - 1}, {width - 1, height - 1}}) {
            EXPECT_EQ(pixel_at(pixels, x, y), tiles[index]->pixel()) << "job " << index << " at " << x << "," << y;
        }
    });
    EXPECT_THAT(times_handed, testing::Each(1));
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (tiles[index]->paints_on_any_thread()) continue;
        EXPECT_THAT(tiles[index]->threads(), testing::ElementsAre(caller)) << "job " << index;
    }
    std::set<std::thread::id> painters;
    for (const auto& tile : tiles) painters.merge(tile->threads());
    // With one core, or where the count is unknown and given as 0, no helper can be expected.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(painters.size(), 1U) << "no other core helped";
    }
}

TEST(PaintAll, PaintsALargeBatchOnlyAFewScreensAheadOfWhatHasBeenHandedOver) {
    // As when a whole scene arrives at once: twenty screens that, painted all before any is handed over, would need
    // twenty screens of memory beside the canvas's own copies.
    constexpr int kScreens = 20;
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<PaintJob> jobs;
    for (int number = 0; number < kScreens; ++number) {
        tiles.push_back(std::make_unique<Tile>(number, kStage.size(), true));
        jobs.push_back({tiles.back().get(), 1, kStage});
    }
    std::vector<bool> handed(kScreens);
    int most_waiting = 0;
    paint_all(jobs, [&](std::size_t index, Surface /*pixels*/) {
        int waiting = 0;
        // Runs before this job is marked as handed over, so the limit of 3 includes the one in the
        // taker's hands.
        for (int number = 0; number < kScreens; ++number) waiting += tiles[number]->begun() && !handed[number] ? 1 : 0;
        most_waiting = std::max(most_waiting, waiting);
        handed[index] = true;
    });
    EXPECT_THAT(handed, testing::Each(true));
    EXPECT_LE(most_waiting, 3);
}

TEST(PaintAll, LetsAFailureOfTheTakerThroughWithoutLeavingTheOtherThreadsWaiting) {
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<PaintJob> jobs;
    for (int number = 0; number < 20; ++number) {
        tiles.push_back(std::make_unique<Tile>(number, kStage.size(), true));
        jobs.push_back({tiles.back().get(), 1, kStage});
    }
    // The very first handover throws, with up to nineteen screens still to come. A painter left
    // waiting for room would show as a test that never ends.
    EXPECT_THROW(paint_all(jobs, [](std::size_t /*index*/, Surface /*pixels*/) { throw std::runtime_error{"full"}; }),
                 std::runtime_error);
}

}  // namespace
}  // namespace tefo
