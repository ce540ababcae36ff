/*
 * Draws the quiz's progress as a plate with a track, a growing line and two discs at each marker,
 * one lit and one unlit. The constructor starts the line at no width and hides the lit discs. From
 * then on light swaps one marker's discs, and pass grows the line and hands on the caller's action
 * for when it arrives.
 */
#include "scenes/meeting/quiz/progress_counter.h"

#include "core/rules/quiz.h"
#include "stage/palette.h"
#include "stage/text.h"

namespace tefo {
namespace {

constexpr Size kPlate{900, 100};
constexpr double kPitch = 156;
// The track joins the first and last marker centres: with six questions it is 156 * 5 = 780 long,
// from x 60 to 840, leaving 60 of the plate at either end.
constexpr Rect kTrack{60, 42, kPitch*(kQuestionCount - 1), 16};
constexpr Color kUnlit{0xE3CFA2};

Box& place_line(Node& counter) {
    counter.place<Box>("", {0, 7}, kPlate, BoxStyle{Color{0xC9B183}, kPlate.h / 2});
    counter.place<Box>("", {}, kPlate, BoxStyle{palette::kCream, kPlate.h / 2});
    counter.place<Box>("", kTrack.corner(), kTrack.size(), BoxStyle{kUnlit});
    return counter.place<Box>("line", kTrack.corner(), Size{0, kTrack.h}, BoxStyle{palette::kLeaf});
}

Node& place_disc(Node& marker, std::string_view name, int number, double width, Color fill, Color ink) {
    const Size size{width, width};
    Node& disc = marker.place(name);
    disc.place<Box>("", Rect::centred(size).corner(), size, BoxStyle{fill, width / 2})
        .place<Text>("number", {}, size, std::to_string(number), TextStyle{width * 0.6, ink});
    return disc;
}

}  // namespace

ProgressCounter::ProgressCounter(const Place& place) : Node{place}, line_{place_line(*this)} {
    for (int qno = 1; qno <= kQuestionCount; ++qno) {
        Node& marker = this->place("count" + std::to_string(qno), {kTrack.x + kPitch * (qno - 1), kPlate.h / 2});
        unlit_markers_.push_back(&place_disc(marker, "off", qno, 62, kUnlit, palette::kDeepSoil));
        lit_markers_.push_back(&place_disc(marker, "on", qno, 80, palette::kDeepLeaf, palette::kCream));
        lit_markers_.back()->visible = false;
    }
}

void ProgressCounter::light(int qno) {
    // Questions count from 1 and the vectors from 0. A qno of 0, or one past the last, makes at()
    // throw.
    const auto at = static_cast<std::size_t>(qno - 1);
    Node& marker = *lit_markers_.at(at);
    // The lit disc takes the place of the unlit one, which would show through its rim as it settles.
    unlit_markers_.at(at)->visible = false;
    marker.set({.scale = 1.3, .visible = true});
    marker.tween({.scale = 1}, 400_ms, {.ease = Easing::backOut});
}

// The width is measured from the first marker, not added to the last width: pass(2) ends at 156 *
// 2 = 312, where marker 3 stands. Keep qno below kQuestionCount, since the last marker has none
// after it.
void ProgressCounter::pass(int qno, Action arrived) {
    tween_value(line_.width, kPitch * qno, 1000_ms, {.on_complete = std::move(arrived)});
}

}  // namespace tefo
