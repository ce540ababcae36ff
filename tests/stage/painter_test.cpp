/*
 * Paints a small tree and checks the two lists of a frame: what is drawn now, and what a hidden
 * node with `shows_soon` will draw once it shows.
 */
#include <gmock/gmock.h>

#include "stage/picture.h"
#include "stage/stage.h"

namespace tefo {
namespace {

constexpr BoxStyle kRounded{{0x2F8FA6}, 20};

// Each box in the test has its own size, so the sizes tell which boxes were listed, and in what
// order.
std::vector<Size> sizes_of(const DrawList& list) {
    std::vector<Size> sizes;
    for (const DrawItem& item : list) sizes.push_back(item.image->bounds().size());
    return sizes;
}

TEST(Painter, AHiddenNodeThatShowsSoonIsListedAsUpcomingAsItWillShow) {
    Stage stage;
    stage.top().place<Box>("shown", {}, Size{10, 10}, kRounded);
    Node& coming = stage.top().place("coming", {100, 50});
    coming.visible = false;
    coming.shows_soon = true;
    coming.place<Box>("box", {5, 5}, Size{20, 20}, kRounded);
    coming.place<Box>("hidden", {}, Size{30, 30}, kRounded).visible = false;
    Node& faded = coming.place("faded");
    // Zero alpha keeps the 40 px box out of the list, as `visible` does for the 30 px one.
    faded.alpha = 0;
    faded.place<Box>("", {}, Size{40, 40}, kRounded);
    stage.top().place("plain", {}).visible = false;

    Frame frame;
    stage.paint(frame);
    EXPECT_THAT(sizes_of(frame.items), testing::ElementsAre(Size{10, 10}));
    ASSERT_THAT(sizes_of(frame.upcoming), testing::ElementsAre(Size{20, 20})) << "what is hidden in it stays so";
    EXPECT_EQ(frame.upcoming[0].transform, Transform::shift({105, 55}));

    coming.visible = true;
    // The same frame is used again, so painting must replace both lists rather than add to them.
    // The box keeps its place, (100, 50) + (5, 5).
    stage.paint(frame);
    EXPECT_THAT(sizes_of(frame.items), testing::ElementsAre(Size{10, 10}, Size{20, 20}));
    EXPECT_TRUE(frame.upcoming.empty());
    EXPECT_EQ(frame.items[1].transform, Transform::shift({105, 55}));
}

}  // namespace
}  // namespace tefo
