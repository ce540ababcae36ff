#include <cstring>

#include "platform/detail/canvas.h"
#include "support/playtest.h"

namespace tefo {
namespace {

bool same_pixels(const SoftwareCanvas& one, const SoftwareCanvas& other) {
    cairo_surface_t* a = one.pixels();
    cairo_surface_t* b = other.pixels();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes) == 0;
}

/// Draws every display frame of a screen at rest on one canvas, as the window does, and now and then a frame whole
/// on a new one, which must come out the same to the pixel.
void expect_kept_frames_whole(Playtest& game, Size screen) {
    SoftwareCanvas kept{screen};
    int frames = 0;
    game.on_frame = [&] {
        Frame frame;
        game.stage().paint(frame);
        kept.draw(frame.items, screen, true);
        if (++frames % 15 != 0) return;
        SoftwareCanvas whole{screen};
        whole.draw(frame.items, screen, true);
        EXPECT_TRUE(same_pixels(kept, whole)) << "frame " << frames;
    };
    game.wait(1500_ms);
    game.on_frame = nullptr;
    EXPECT_GE(frames, 60);
    EXPECT_GT(kept.sampled_bytes(), 0U) << "still turned pieces were kept";
}

TEST(KeptFrames, ScreensAtRestDrawAsWholeFramesWould) {
    {
        SCOPED_TRACE("title");
        Playtest game;
        game.wait(3000_ms);
        expect_kept_frames_whole(game, kStage.size());
    }
    {
        SCOPED_TRACE("market street");
        Playtest game{SceneLabel::p1_12_1, {}, {.language = "jp"}};
        game.tap("main.ok_btn");
        game.wait(3000_ms);
        expect_kept_frames_whole(game, {1366, 768});
    }
}

}  // namespace
}  // namespace tefo
