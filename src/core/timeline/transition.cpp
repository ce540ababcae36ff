/*
 * Plays the covers between scenes as one frame script, in which each entry label starts a stretch
 * of frames. A stretch brings a layer in, moves it out again, and either jumps back to "taiki",
 * where the clip rests, or stops on its own last frame. Callers choose the card or hand over the
 * sales clip first, then enter by label. The actions look up the current scene when they run, not
 * when the script is built.
 */
#include "core/timeline/transition.h"

#include "core/timeline/game_over.h"
#include "core/timeline/root.h"
#include "core/timeline/title_card.h"
#include "stage/palette.h"

namespace tefo {
namespace {

// Layers travel downwards: they wait one stage height above, cover at 0 and leave to one stage
// height below.
constexpr Look kParked{.y = -kStage.h, .alpha = 1, .visible = false};
constexpr Look kCovering{.y = 0, .alpha = 1, .visible = true};
constexpr Look kSlidAway{.y = kStage.h, .visible = false};
constexpr Look kClear{.y = 0, .alpha = 0};
constexpr Look kFadedAway{.alpha = 0, .visible = false};

/// An entry may cut another short, whose tween would hide the layer as it ends.
void bring_in(Node& layer, const Look& from) {
    layer.stop_tweens();
    // The starting look decides the manner of entry: from `kParked` the layer drops in from above,
    // from `kClear` it fades in on the spot.
    layer.set(from);
    layer.slide(kCovering);
}

}  // namespace

Transition::Transition(const Place& place, Root& off)
    : Clip{place},
      off_{off},
      wipe_{this->place<TitleCard>("wipe")},
      fade2_{this->place<Box>("fade2", {}, kStage.size(), BoxStyle{palette::kInk})},
      wipe2_{this->place<TitleCard>("wipe2")},
      dam_{this->place<Picture>("dam")} {
    // The two title cards set these flags in their own constructor; the box and the picture need
    // them set here.
    for (Node* layer : std::initializer_list<Node*>{&fade2_, &dam_}) {
        layer->visible = false;
        layer->covers = true;
        layer->veils = true;
    }
    dam_.place<Picture>("wipe_side", {}, "ui/photo-frame");
    // This card stays as it is: `choose_card` changes only `wipe_`.
    wipe2_.choose("new-season");

    at(1).jump("taiki");
    at(2, "taiki").astop().set(wipe_, kParked);
    script_title_cards();
    script_fades();
    script_photographs();
    script_game_over();
}

void Transition::script_title_cards() {
    // Undoes the slide that "on" gives the scene. If another scene has come in by then, that one
    // is put in place instead.
    const Action put_scene_in_place = [this] { off_.main.scene().set({.x = 0, .y = 0, .scale = 1, .alpha = 1}); };

    at(6, "on").aplay(10).run([this] {
        bring_in(wipe_, kParked);
        off_.main.scene().slides = true;
        off_.main.scene().slide({.y = kStage.h});
        announce("p3");
    });
    at(12).jump("out");
    at(13, "out").aplay(10).slide(wipe_, kSlidAway).run(put_scene_in_place);
    at(17).jump("taiki");

    at(18, "on5").aplay(10).run([this] {
        bring_in(wipe_, kClear);
        announce("p3");
    });
    at(24).jump("out5");
    at(25, "out5").aplay(10).slide(wipe_, kFadedAway).run(put_scene_in_place);
    at(29).jump("taiki");
}

void Transition::script_fades() {
    const Action fade_in = [this] { bring_in(fade2_, kClear); };

    at(45, "on3").aplay(10).run(fade_in);
    at(49).jump("on3b");
    // The ink goes and the card covers in the same frame, so the scene does not show between them.
    at(50, "on3b").aplay(10).set(fade2_, kFadedAway).set(wipe2_, kCovering).run([this] { announce("p3"); });
    at(54).jump("out3");
    at(55, "out3").aplay(10).slide(wipe2_, kSlidAway);
    at(59).jump("taiki");

    at(80, "on6").aplay(10).run(fade_in).run([this] {
        // Has to come before the next line, or it would silence "p10" as well.
        off_.cues.stop_all();
        off_.cues.me("p10");
    });
    at(83).jump("on6b");
    at(84, "on6b").aplay(10);
    at(86).set(fade2_, kFadedAway);
    at(93).jump("out6");
    at(94, "out6").aplay(10);
    at(98).jump("taiki");
}

void Transition::script_photographs() {
    at(60, "on40").aplay(10).run([this] { show_photograph(0); });
    at(64).jump("out40");
    at(65, "out40").aplay(10);
    // Out of sight, the photograph is let go: decoded, it is as large as a screen, and the next is another crop's.
    at(66).run([this] {
        dam_.tween(kSlidAway, Easing::SHOW_DURATION,
                   {.ease = Easing::easeOut, .on_complete = [this] { dam_.show(ImagePtr{}); }});
    });
    // Without this stop the script would run on into "on41" and show the second crop.
    at(69).astop();

    at(70, "on41").aplay(10).run([this] { show_photograph(1); });
    at(73).run([this] {
        // The exchange empties `sales_`, so the clip is sent on once at most, and not at all if it
        // has gone. This comes one frame before the jump to "out40", ahead of the photograph's
        // exit.
        if (const Weak<Clip> sales = std::exchange(sales_, {})) sales->go_to("in2next");
    });
    at(74).jump("out40");
}

void Transition::script_game_over() {
    // Clears what an earlier game over left. A comment shown before this frame is removed too, so
    // `show_comment` has to come after it.
    at(99, "game_over").aplay(10).run([this] {
        if (over_panel_) over_panel_->remove();
        if (com_) com_->remove();
    });
    at(101).run([this] { over_panel_ = place<GameOverBanner>("over_panel"); });
    at(103).run([this] { off_.cues.sound("p7"); });
    at(111).astop();
}

void Transition::choose_card(std::string_view card) {
    wipe_.choose(card);
}

void Transition::show_second_crop(Clip& sales) {
    sales_ = sales;
    go_to("on41");
}

void Transition::show_comment(std::string_view comment) {
    if (com_) com_->remove();
    com_ = place<GameOverComment>("com", {kStage.centre().x, 770}, comment);
}

void Transition::announce(std::string_view cue) {
    off_.cues.stop_all();
    off_.cues.sound(cue);
}

void Transition::show_photograph(std::size_t crop) {
    announce("p67");
    const int vegeno = off_.core.state.use_vegetable.at(crop);
    // With 3 as the crop's number, the file is "pict/demo_3_01.jpg" in the install folder.
    const std::string file = fmt::format("{}/pict/demo_{}_01.jpg", off_.setup.folders.install, vegeno);
    const ImagePtr photograph = photo_image(file, kStage.size());
    dam_.show(photograph);
    // Parked even without a photograph, so that the layer stays hidden when the file cannot be had
    // and the script simply plays on.
    dam_.set(kParked);
    if (photograph) bring_in(dam_, kParked);
}

}  // namespace tefo
