/*
 * Places the hearts small, tweens them to full size one after another, and gives each level a
 * labelled frame that calls light() on the pointers kept in hearts_.
 */
#include "scenes/ending/heart_gauge.h"

#include "core/skill_model.h"

namespace tefo {
namespace {

constexpr int kInARow = 10;
constexpr double kSpacing = 52;

}  // namespace

HeartGauge::HeartGauge(const Place& place) : Widget{place} {
    for (int i = 0; i < kMostHearts; ++i) {
        const int row = i / kInARow;
        Picture& heart = this->place<Picture>("hart" + std::to_string(i + 1), {i % kInARow * kSpacing, row * kSpacing},
                                              "ui/kit#heart-off", 0.1);
        heart.tween({.scale = 1}, Easing::HIDE_DURATION, {.ease = Easing::backOut, .delay = 25_ms * i});
        hearts_.push_back(&heart);
    }
    at(1, "in");
    // Level 0 takes a frame too: "fix0" is frame 2 and "fix7" frame 9.
    for (int level = 0; level <= kMostHearts; ++level) {
        at(2 + level, "fix" + std::to_string(level)).run([this, level] { light(level); });
    }
}

void HeartGauge::light(int level) {
    for (int i = 0; i < kMostHearts; ++i) {
        Picture& heart = *hearts_.at(i);
        // Every heart is redrawn, so a lower level also puts out hearts lit before.
        heart.show(i < level ? "ui/kit#heart-on" : "ui/kit#heart-off");
        heart.set({.scale = i < level ? 1.3 : 1});
        heart.tween({.scale = 1}, thirtieths(4));
    }
}

}  // namespace tefo
