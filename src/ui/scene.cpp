/*
 * Gives a screen its backdrop, its motivation meter and its ways out. Leaving and the game's end
 * both switch off the scene's controls and start the wipe at once, then finish from a timer.
 */
#include "ui/scene.h"

#include "core/timeline/transition.h"
#include "platform/log.h"
#include "ui/homestead.h"
#include "ui/motivation_meter.h"

namespace tefo {

Scene::Scene(const Place& place, std::string_view backdrop) : Widget{place} {
    if (backdrop == kHomestead) {
        this->place<Homestead>("stage00_05").set_layer(layer::kBackdrop);
    } else if (!backdrop.empty()) {
        this->place<Picture>("bg", {}, "backgrounds/" + std::string{backdrop}).set_layer(layer::kBackdrop);
    }
}

MotivationMeter& Scene::place_meter() {
    motiva_ = &place<MotivationMeter>("motiva", MotivationMeter::kCorner);
    return *motiva_;
}

void Scene::run_meter(int hand_back) {
    // `place_meter` has to come first.
    if (motiva_ == nullptr) return log::error("a scene without a motivation meter tried to run one");
    // A label that the frame already has is kept, and the scene goes there by number either way.
    if (!is_labelled(hand_back)) add_label(hand_back, label() + "_j");
    motiva_->run([this, hand_back] { go_to(hand_back); });
}

void Scene::leave_for(SceneLabel next, std::string_view card, std::string_view entry, int frames) {
    enabled = false;
    aplay(10);
    // Ten thirtieths are a third of a second, so the default 3 frames wait one second.
    after(thirtieths(10) * frames, [this, next] { cut_to(next); });
    Transition& wipe = off().main.wipe();
    if (!card.empty()) wipe.choose_card(card);
    wipe.go_to(entry);
}

void Scene::cut_to(SceneLabel next) {
    // The timer may fire after the scene has been left; it must not then move the game on.
    if (on_display()) off().main.go_to(next);
}

void Scene::end_game(std::string_view comment, Duration delay) {
    enabled = false;
    off().main.wipe().go_to("game_over");
    // The text is copied, since the view may be gone when the delay ends.
    after(delay, [this, comment = std::string{comment}] { off().main.wipe().show_comment(comment); });
}

}  // namespace tefo
