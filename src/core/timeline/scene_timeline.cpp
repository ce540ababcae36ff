/*
 * Moves the game between scene labels. Each move passes through `go_to`, which removes the old
 * scene, runs the label's arrival in `core`, and then has the `SceneTable` build the new clip. The
 * tree owns that clip and `main_` only points at it, so `scene()` needs a first `go_to`.
 */
#include "core/timeline/scene_timeline.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/timeline/root.h"
#include "core/timeline/transition.h"
#include "platform/log.h"

namespace tefo {
namespace {

constexpr int kSceneLayer = -2;
constexpr int kWipeLayer = -1;

}  // namespace

void SceneTable::claim(SceneLabel label) const {
    if (has(label)) throw std::logic_error(fmt::format("the scene label {} is given a second scene", to_text(label)));
}

std::unique_ptr<Clip> SceneTable::make(SceneLabel label, const Place& place) const {
    const auto maker = makers_.find(label);
    if (maker != makers_.end()) return maker->second(place);
    log::error(fmt::format("the scene label {} has no scene", to_text(label)));
    // An empty clip and not null, because `go_to` dereferences the result at once.
    return std::make_unique<Clip>(place);
}

SceneTimeline::SceneTimeline(const Place& place, Root& off, SceneTable scenes)
    : Node{place},
      end_btn{this->place("end_btn")},
      Pend_btn{this->place("Pend_btn")},
      stepping{this->place("")},
      off_{off},
      scenes_{std::move(scenes)} {}

void SceneTimeline::go_to(SceneLabel label) {
    label_ = label;
    if (main_ != nullptr) main_->remove();
    if (label == SceneLabel::p0_0) {
        off_.init_tefo();
        renew_wipe();
    }
    // Before the scene is made, so that its constructor finds the state that the arrival leaves.
    off_.core.arrive(label);
    end_btn.visible = label != SceneLabel::p0_0;
    offer_quit(true);

    std::unique_ptr<Clip> scene = scenes_.make(label, Place{stage(), this, "main", {}});
    // Taken before the move below, which empties `scene`.
    main_ = scene.get();
    main_->set_layer(kSceneLayer);
    adopt(std::move(scene));
}

void SceneTimeline::offer_quit(bool offered) {
    Pend_btn.visible = offered && label_ == SceneLabel::p0_0 && !off_.setup.phone;
}

void SceneTimeline::offer_stepping(bool offered) {
    stepping.visible = offered && label_ != SceneLabel::p0_0;
}

void SceneTimeline::end_btn_click() {
    off_.when_files_free(*this, [this] {
        // Told that the save failed, the player stays in the scene, and can make room and press again.
        if (!off_.core.save_on_leaving(label_)) return;
        off_.cues.stop_all();
        off_.cues.sound("p1");
        off_.cues.me("taiki");
        go_to(SceneLabel::p0_0);
    });
}

void SceneTimeline::step(int by) {
    const int number = static_cast<int>(label_) + by;
    // The title is out of reach too: from the label numbered one above `p0_0`, a step of -1 gives
    // `p0_0` itself and is dropped.
    if (number <= static_cast<int>(SceneLabel::p0_0) || number > static_cast<int>(SceneLabel::credit)) return;
    const auto label = static_cast<SceneLabel>(number);
    if (!off_.core.can_play(label)) return;
    // `go_to` renews the wipe only for the title, so here it is done by hand.
    renew_wipe();
    go_to(label);
}

void SceneTimeline::renew_wipe() {
    if (wipe_ != nullptr) wipe_->remove();
    wipe_ = &place<Transition>("wipe", {}, off_);
    wipe_->set_layer(kWipeLayer);
}

}  // namespace tefo
