/*
 * Checks that images about to be shown are rasterised beforehand, a little in each quiet frame,
 * and that this work is kept or dropped as the upcoming list changes. Frames passes the shown and
 * upcoming lists to a dry run and measures the work in pixels, apart for each list.
 */
#include <gtest/gtest.h>

#include "platform/snapshot.h"

namespace tefo {
namespace {

ImagePtr box(double width, double height = 400) {
    return box_image({width, height}, {{0x2F8FA6}, 24});
}

DrawList at_corner(const std::vector<ImagePtr>& images) {
    DrawList list;
    for (const ImagePtr& image : images) list.push_back({image, Transform::shift({7, 9}), {0xFFFFFF}, kStage});
    return list;
}

struct Made {
    double shown = 0;
    double ahead = 0;
};

/// Draws frames as a window would, and adds up what each rasterised.
struct Frames {
    Made frame(const std::vector<ImagePtr>& shown, const std::vector<ImagePtr>& upcoming) {
        Made made;
        for (const Rasterised& raster : rasterise(at_corner(shown), at_corner(upcoming)))
            (raster.ahead ? made.ahead : made.shown) += raster.pixels.w * raster.pixels.h;
        return made;
    }

    // Kept for the whole life of a Frames, because what one frame rasterised has to be remembered
    // in the next.
    std::function<std::vector<Rasterised>(const DrawList&, const DrawList&)> rasterise = make_dry_run();
};

TEST(AheadOfNeed, AnUpcomingImageIsPaintedABandAFrameInQuietFramesAndIsReadyWhenItShows) {
    const ImagePtr coming = box(1000);
    Frames frames;
    EXPECT_EQ(frames.frame({box(1900, 1000)}, {coming}).ahead, 0) << "a busy frame paints nothing ahead";
    double ahead = 0;
    int quiet = 0;
    // Stops at the first frame with nothing left to paint; the limit of 20 keeps a fault from
    // looping for ever.
    for (; quiet < 20; ++quiet) {
        const Made made = frames.frame({}, {coming});
        if (made.ahead == 0) break;
        EXPECT_LE(made.ahead, 130'000) << "a few milliseconds a frame";
        ahead += made.ahead;
    }
    // The raster is one pixel larger on every side than the 1000 by 400 box. Its 402,804 pixels at
    // no more than 130,000 a frame need at least four frames, and an exact sum means that no band
    // was painted twice.
    EXPECT_EQ(ahead, 1002 * 402);
    EXPECT_GE(quiet, 4);
    const Made shown = frames.frame({coming}, {});
    EXPECT_EQ(shown.shown, 0) << "nothing is left to rasterise when it shows";
}

TEST(AheadOfNeed, WhatIsNoLongerComingIsGivenUpAndWhatIsStillComingOutlastsTheRest) {
    const ImagePtr given_up = box(1000);
    Frames frames;
    EXPECT_GT(frames.frame({}, {given_up}).ahead, 0);
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(frames.frame({}, {}).ahead, 0);
    // The full area is due again, so the band painted in the first frame was not kept.
    EXPECT_EQ(frames.frame({given_up}, {}).shown, 1002 * 402);

    // Three screenfuls fill the cache, and each frame shows them all, so that a fourth must push out the oldest.
    const std::vector<ImagePtr> shown{box(1900, 1000), box(1899, 1000), box(1898, 1000)};
    const ImagePtr waiting = box(200);
    // The first frame is busy with the three large boxes; the later ones find them ready and have
    // time for the waiting one.
    for (int frame = 0; frame < 4; ++frame) frames.frame(shown, {waiting});
    std::vector<ImagePtr> more = shown;
    more.push_back(box(1897, 1000));
    frames.frame(more, {waiting});
    EXPECT_EQ(frames.frame({waiting}, {}).shown, 0) << "what was painted ahead is kept while it is still to come";
}

}  // namespace
}  // namespace tefo
