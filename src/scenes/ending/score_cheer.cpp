/*
 * Scripts three runs of a crowd that pops up, cheers and vanishes, one run per label, in frames
 * that do not overlap: 10 to 25, 30 to 45 and 50 to 65. Each run builds its figures anew and keeps
 * plain pointers into them, through which the later steps move arms, light hearts and hide
 * figures. With hearts, a repeating timer drives the light until the vanishing starts. Every run
 * ends by jumping to "off", which clears the crowd.
 */
#include "scenes/ending/score_cheer.h"

#include <fmt/format.h>

namespace tefo {
namespace {

constexpr double kSpacing = 88;
constexpr double kScale = 0.76;
constexpr Point kOverhead{0, -136};

}  // namespace

ScoreCheer::ScoreCheer(const Place& place) : Widget{place}, crowd_{this->place("gaya")} {
    // The mask ends at y = 0, so figures placed at 170 stay hidden until they rise to -4.
    crowd_.mask = Rect{-320, -220, 640, 220};
    at(1, "off").astop().run([this] {
        // The wave writes through pointers to children of crowd_, so its timer stops before they
        // go.
        cancel(wave_);
        crowd_.remove_children();
    });
    script_stage(10, "on1", "ending/crowd#heart-p2");
    script_stage(30, "on2", "ending/crowd#heart-p1");
    script_stage(50, "on3", "");
}

void ScoreCheer::script_stage(int frame, std::string_view label, std::string_view heart) {
    const bool with_hearts = !heart.empty();
    at(frame, label).aplay(10).run([this, heart] { bring_up(heart); });
    at(frame + 3).aplay(30).run([this] { cheer(); });
    at(frame + 6).aplay(10);
    if (with_hearts) {
        at(frame + 3).sound("p74").run([this] {
            wave_steps_ = 0;
            wave_ = every(thirtieths(2), [this] { step_wave(); });
        });
        at(frame + 6).run([this] { cancel(wave_); });
        at(frame + 11).sound("p20");
    }
    for (int i = 0; i < kFigures; ++i) at(frame + 6 + i).run([this, i, with_hearts] { vanish(i, with_hearts); });
    at(frame + 15).jump("off");
}

void ScoreCheer::bring_up(std::string_view heart) {
    crowd_.remove_children();
    arms_.clear();
    for (int i = 0; i < kFigures; ++i) {
        // Figure 1 stands over the units, as `count1` does.
        Node& figure = crowd_.place(fmt::format("count_g{}", i + 1), {(2.5 - i) * kSpacing, 170});
        figure.set({.scale = kScale});
        figure.tween({.y = -4}, 500_ms, {.ease = Easing::backOut, .delay = 70_ms * i});
        for (const double side : {-1.0, 1.0}) {
            Node& shoulder = figure.place("", {side * 24, -26});
            shoulder.scale_x = side;
            Picture& arm = shoulder.place<Picture>("", {}, fmt::format("ending/crowd#arm-{}", i + 1));
            arm.rotation = 28;
            arms_.push_back(&arm);
        }
        figure.place<Picture>("", {}, fmt::format("ending/crowd#villager-{}", i + 1));
        figures_.at(i) = &figure;

        if (heart.empty()) {
            figure.place<Picture>("", kOverhead, "ui/kit#coin", 0.5)
                .tween({.scale_x = 0.1}, 300_ms,
                       {.delay = 100_ms * off().decoration.below(5), .repeat = TweenOptions::kForever, .yoyo = true});
        } else {
            figure.place<Picture>("", kOverhead, "ui/kit#heart-off");
            lights_.at(i) = &figure.place<Picture>("hart", kOverhead, heart, 1.15);
            lights_.at(i)->visible = false;
        }
    }
}

void ScoreCheer::cheer() {
    const TweenOptions to_and_fro{.repeat = TweenOptions::kForever, .yoyo = true};
    for (Node* arm : arms_) arm->tween({.rotation = 6}, 200_ms, to_and_fro);
    for (int i = 0; i < kFigures; ++i) figures_.at(i)->tween({.y = -16}, 190_ms + 20_ms * (i % 3), to_and_fro);
}

void ScoreCheer::step_wave() {
    // A wave starts at the last figure every eight steps, and rests on each heart for three.
    constexpr int kPeriod = 8;
    constexpr int kRest = 3;
    for (int i = 0; i < kFigures; ++i) {
        // Heart 5 is lit at steps 0 to 2 and heart 4 at 3 to 5; at step 8 the next wave lights
        // heart 5 while heart 3 is still lit. The test for >= 0 is needed because -3 % 8 is -3,
        // which would pass as below kRest.
        const int since_first_wave = wave_steps_ - kRest * (kFigures - 1 - i);
        lights_.at(i)->visible = since_first_wave >= 0 && since_first_wave % kPeriod < kRest;
    }
    ++wave_steps_;
}

// Puts out the next figure's heart along with this figure. lights_ is filled only by a run with
// hearts, so a run with coins must not touch it.
void ScoreCheer::vanish(int figure, bool with_hearts) {
    figures_.at(figure)->visible = false;
    if (with_hearts && figure + 1 < kFigures) lights_.at(figure + 1)->visible = false;
}

}  // namespace tefo
