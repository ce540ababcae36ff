#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <tuple>

#include "platform/detail/canvas.h"
#include "support/playtest.h"

namespace tefo {
namespace {

ImagePtr rounded_box(double width, double height, Color fill) {
    return box_image({width, height}, {fill, 18, {0x1E1510, 0.8}, 3});
}

/// A still backdrop, a plain band, a still turned box and a still mirrored one behind the first of two figures of
/// overlapping boxes, and the second figure turned and faded.
DrawList scene(double breath, Point figure_at = {700, 300}) {
    const ImagePtr backdrop = rounded_box(1800, 1000, {0xD8C8A0});
    const ImagePtr band = box_image({1920, 120}, {{0x6B8E4E, 0.9}});
    const ImagePtr body = rounded_box(160, 320, {0x2F8FA6});
    const ImagePtr head = box_image({90, 90}, {{0xE0A070}, 45});
    const Transform breathing = Transform::shift(figure_at) * Transform::scaling(1, 1 + breath);
    return {
        {backdrop, Transform::shift({60, 40}), {0xFFFFFF}, kStage},
        {band, Transform::shift({0, 560.4}), {0xFFFFFF, 0.5}, kStage},
        {rounded_box(400, 300, {0xA05030, 0.9}),
         Transform::shift({560, 380}) * Transform::turn(-11.3),
         {0xFFFFFF},
         kStage},
        {rounded_box(200, 500, {0x305090, 0.8}),
         Transform::shift({900, 250}) * Transform::scaling(-1, 1),
         {0xFFFFFF},
         kStage},
        {body, breathing, {0xFFFFFF}, kStage},
        {head, breathing * Transform::shift({35, -80 * (1 + breath)}), {0xFFFFFF}, kStage},
        {body,
         Transform::shift({1300, 420}) * Transform::turn(4 + breath * 40),
         {0xFFD0D0, 0.7},
         {1200, 300, 400, 500}},
    };
}

double area(const std::vector<Rect>& parts) {
    double sum = 0;
    for (const Rect& part : parts) sum += part.w * part.h;
    return sum;
}

bool same_pixels(const SoftwareCanvas& one, const SoftwareCanvas& other) {
    cairo_surface_t* a = one.pixels();
    cairo_surface_t* b = other.pixels();
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
    return cairo_image_surface_get_stride(a) == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes) == 0;
}

/// Counts what it is asked to draw.
class CountingCanvas final : public Canvas {
public:
    int strokes = 0;

private:
    std::shared_ptr<void> keep(Surface pixels) override { return pixels; }
    void fill(const Rect& /*shape*/, const Transform& /*to_screen*/, Color /*color*/, const Rect& /*clip*/) override {
        ++strokes;
    }
    void copy(const Placement& /*placement*/, Color /*tint*/, const Rect& /*clip*/) override { ++strokes; }
};

TEST(Damage, AFrameThatLooksAsTheLastDrawsNothingUntilItsPixelsAreLost) {
    CountingCanvas canvas;
    canvas.draw(scene(0), kStage.size(), true);
    EXPECT_EQ(canvas.damage(), std::vector{kStage}) << "the first frame is drawn whole";
    EXPECT_GT(canvas.strokes, 5);

    canvas.strokes = 0;
    canvas.draw(scene(0), kStage.size(), true);
    EXPECT_TRUE(canvas.damage().empty());
    EXPECT_EQ(canvas.strokes, 0);

    // The same looks made of new images, as a scene that lists its frame again makes them.
    DrawList same = scene(0);
    same.push_back({box_image({50, 50}, {{0x123456}}), Transform::shift({100, -500}), {0xFFFFFF}, kStage});
    canvas.draw(same, kStage.size(), true);
    EXPECT_TRUE(canvas.damage().empty()) << "nothing off the stage is drawn";

    canvas.repaint();
    canvas.draw(same, kStage.size(), true);
    EXPECT_EQ(canvas.damage(), std::vector{kStage});
}

TEST(Damage, WhatChangedIsDrawnAgainPixelForPixelAsAWholeFrameWouldBe) {
    // The figure breathes, then walks, then the turned one is gone and a new box comes in front; then the order of
    // the two figures' parts changes.
    std::vector<DrawList> frames;
    for (int step = 1; step <= 4; ++step) frames.push_back(scene(0.004 * step));
    frames.push_back(scene(0.016, {731.5, 301.25}));
    DrawList gone = scene(0.016, {731.5, 301.25});
    gone.pop_back();
    gone.push_back({box_image({300, 80}, {{0xFFFFFF, 0.6}, 12}), Transform::shift({650, 420}), {0xFFFFFF}, kStage});
    frames.push_back(gone);
    DrawList reordered = gone;
    std::swap(reordered[4], reordered[5]);
    frames.push_back(reordered);
    frames.push_back(scene(0));

    for (const Size screen : {kStage.size(), Size{1366, 768}, Size{1024, 1280}}) {
        SCOPED_TRACE(testing::Message() << screen.w << "x" << screen.h);
        SoftwareCanvas kept{screen};
        kept.draw(scene(0), screen, true);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << i);
            kept.draw(frames[i], screen, true);
            EXPECT_GT(area(kept.damage()), 0);
            EXPECT_LT(area(kept.damage()), screen.w * screen.h / 3) << "only what changed is drawn";
            SoftwareCanvas whole{screen};
            whole.draw(frames[i], screen, true);
            EXPECT_TRUE(same_pixels(kept, whole));
        }
    }
}

TEST(Damage, StillSampledStrokesKeptBetweenFramesDrawTheSamePixels) {
    // Beside a figure that breathes, still pieces turned, scaled, tinted, faded and clipped, each redrawn in every
    // frame as the figure's box meets it.
    const ImagePtr piece = rounded_box(150, 260, {0x8A5A3A, 0.9});
    const auto frame = [&](int step) {
        DrawList list = scene(0.004 * (step % 3));
        for (const auto& [turn, tint, clip] :
             std::initializer_list<std::tuple<double, Color, Rect>>{{7.5, {0xFFFFFF}, kStage},
                                                                    {-3.25, {0xC0E0FF}, kStage},
                                                                    {0.4, {0xFFFFFF, 0.6}, {640, 0, 200, 1080}},
                                                                    {-12, {0xFFE0C0, 0.45}, {700, 380, 160, 160}}}) {
            list.push_back({piece, Transform::shift({690 + 10 * turn, 360}) * Transform::turn(turn), tint, clip});
        }
        list.push_back({piece, Transform::shift({720.3, 300.6}) * Transform::scaling(1.27, 0.93), {0xFFFFFF}, kStage});
        return list;
    };
    for (const Size screen : {kStage.size(), Size{1366, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.w << "x" << screen.h);
        SoftwareCanvas kept{screen};
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(testing::Message() << "frame " << step);
            kept.draw(frame(step), screen, true);
            SoftwareCanvas whole{screen};
            whole.draw(frame(step), screen, true);
            EXPECT_TRUE(same_pixels(kept, whole));
        }
        EXPECT_GT(kept.sampled_bytes(), 0U) << "the still pieces were kept";
        EXPECT_LE(kept.sampled_bytes(), SoftwareCanvas::kSampledBytes);
    }
}

TEST(Damage, WhatLiesUnderBreathingFiguresIsPutBackUntilItChanges) {
    // The figures breathe over still pieces; then the band under the first fades, the turned box under it moves by a
    // pixel, and the backdrop is made anew alike, each change held for a few frames.
    const auto frame = [](int step) {
        DrawList list = scene(0.003 * (step % 4));
        if (step >= 8) list[1].tint.alpha = 0.6;
        if (step >= 12) list[2].transform = Transform::shift({1, 0}) * list[2].transform;
        if (step >= 16) list[0].image = rounded_box(1800, 1000, {0xD8C8A0});
        return list;
    };
    for (const Size screen : {kStage.size(), Size{1366, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.w << "x" << screen.h);
        // Into pixels that the canvas does not own, as a window's.
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, static_cast<int>(screen.w));
        std::vector<unsigned char> window(static_cast<std::size_t>(stride) * static_cast<std::size_t>(screen.h));
        SoftwareCanvas kept{screen};
        kept.draw_into(window.data(), stride);
        for (int step = 0; step < 22; ++step) {
            SCOPED_TRACE(testing::Message() << "frame " << step);
            kept.draw(frame(step), screen, true);
            SoftwareCanvas whole{screen};
            whole.draw(frame(step), screen, true);
            EXPECT_TRUE(same_pixels(kept, whole));
            if (step % 4 == 3) {
                EXPECT_GT(kept.parts_put_back(), 0) << "what lies under the figures was put back";
            }
        }
        // Kept for as long as the figures go on breathing over the same pieces, in every part that changes.
        int frames_without = 0;
        for (int step = 22; step < 120; ++step) {
            kept.draw(frame(step), screen, true);
            if (kept.parts_put_back() < static_cast<int>(kept.damage().size())) ++frames_without;
        }
        EXPECT_EQ(frames_without, 0);
        EXPECT_GT(kept.underlay_bytes(), 0U);
        EXPECT_LE(kept.underlay_bytes(), SoftwareCanvas::kUnderlayBytes);
        // Back into pixels of its own, which hold nothing yet.
        kept.draw_into(nullptr, 0);
        kept.draw(frame(120), screen, true);
        EXPECT_EQ(kept.damage(), std::vector{Rect::of(screen)});
    }
}

/// Draws every display frame of a screen at rest on one canvas, as the window does, and now and then a frame whole
/// on a new one, which must come out the same to the pixel.
void expect_kept_frames_whole(Playtest& game, Size screen) {
    SoftwareCanvas kept{screen};
    int frames = 0;
    int put_back = 0;
    game.on_frame = [&] {
        Frame frame;
        game.stage().paint(frame);
        kept.draw(frame.items, screen, true);
        if (kept.parts_put_back() > 0) ++put_back;
        if (++frames % 15 != 0) return;
        SoftwareCanvas whole{screen};
        whole.draw(frame.items, screen, true);
        EXPECT_TRUE(same_pixels(kept, whole)) << "frame " << frames;
    };
    game.wait(1500_ms);
    game.on_frame = nullptr;
    EXPECT_GE(frames, 60);
    EXPECT_GT(kept.sampled_bytes(), 0U) << "still turned pieces were kept";
    EXPECT_GT(put_back, frames / 2) << "what lies under the breathing figures was put back";
}

TEST(Damage, ScreensOfTheGameAtRestDrawAsWholeFramesWould) {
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
