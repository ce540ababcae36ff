/*
 * Counts the lit hearts up to the current motivation and judges the gain, all as labelled frames.
 * `run` keeps the host's callback and enters "on", where `recompute` chooses between a full count,
 * a short ending and an immediate hand-back. A count enters the heart steps at the old level,
 * climbs to `mv_`, and leaves through "counted" for the verdict, the hand-back and the rest. The
 * player's view enters the same steps but stops at the first, told apart by `do_act_`. The last
 * hearts and motivation are kept in the game state, which is where the next run starts.
 */
#include "ui/motivation_meter.h"

#include <algorithm>

#include "core/rules/motivation.h"
#include "ui/drawer.h"
#include "ui/meter_face.h"

namespace tefo {
namespace {

constexpr double kHeadHeight = 244;
constexpr Size kOpen{Drawer::kShut.w, 540};
constexpr Look kFaceShut{.x = 60, .y = 56, .scale = 0.45};
constexpr Look kFaceOpen{.x = kOpen.w / 2, .y = 102, .scale = 0.86};
constexpr int kHeartsInRow = 5;

/// The label of the step that begins with this many hearts lit.
std::string fix(int hearts) {
    return "fix" + std::to_string(hearts);
}

}  // namespace

MotivationMeter::MotivationMeter(const Place& place)
    : Widget{place},
      drawer_{this->place<Drawer>("", {}, palette::kPlum, kHeadHeight, kOpen.h)},
      motiva_{this->place<MeterFace>("motiva")},
      to_mei_btn_{this->place("to_mei_btn")},
      mot_off_{this->place("mot_off")} {
    set_layer(layer::kMeter);
    // Open, it hangs down over what stands below it in the corner.
    veils = true;
    motiva_.set(kFaceShut);

    Node& shut = drawer_.shut_look;
    kaz_.push_back(&shut.place<Text>("kaz", {108, 26}, Size{136, 60}, "", TextStyle{39, palette::kCream}));
    shut.place<Picture>("", {262, 58}, "ui/kit#glyph-chevron");

    Node& open = drawer_.open_look;
    open.place<Text>("tit", {12, 186}, Size{272, 52}, _("Motivation"), TextStyle{38, palette::kCream});
    for (int i = 0; i < kMostHearts; ++i) {
        const int row = i / kHeartsInRow;
        // Rows fill from the left: i = 7 is row 1, column 2, at 148, 338.
        const Point spot{40.0 + 54 * (i % kHeartsInRow), 284.0 + 54 * row};
        hearts_.push_back(&open.place<Picture>("hart" + std::to_string(i + 1), spot));
    }
    kaz_.push_back(&open.place<Text>("kaz", {68, 474}, Size{160, 58}, "", TextStyle{42, palette::kPlum}));
    mot_off_.place<Picture>("", {256, 504}, "ui/kit#glyph-chevron").tinted(palette::kPlum).rotation = 180;

    to_mei_btn_.hit_area = Rect::of(Drawer::kShut);
    to_mei_btn_.on_click = [this] { to_mei_btn_S_click(); };
    mot_off_.hit_area = Rect::of(kOpen);
    // Goes to "off2", not "off": the latter belongs to a run and would judge a gain and hand back.
    mot_off_.on_click = [this] { go_to("off2"); };

    script_rest_and_view();
    script_run();
    script_endings();
    script_hearts();
}

void MotivationMeter::script_rest_and_view() {
    at(1, "taiki").astop().show(to_mei_btn_).hide(mot_off_).send(motiva_, "taiki").run([this] { roll(false); });

    at(2, "in").aplay(2).show(to_mei_btn_).hide(mot_off_);
    at(3).sound("p23").run([this] { roll(true); });
    at(7).astop();

    at(10, "onj").aplay(3).hide(to_mei_btn_).run([this] { core().calc_tefo_skill(true); });
    at(11).send(motiva_, "me").run([this] { roll(true); });
    at(13).sound("p8").show(mot_off_);
    // Step labels exist only for 0 to `kMostHearts`, so the stored count is clamped before it
    // becomes one.
    at(15).run([this] { go_to(fix(std::clamp(game().bak_motivation_skill, 0, kMostHearts))); });

    at(16, "off2").aplay(3).hide(mot_off_).sound("p24").run([this] { roll(false); });
    at(19).jump("taiki");
}

void MotivationMeter::script_run() {
    // Neither button is offered during a run, so that the player cannot keep the host from its hand-back.
    at(20, "on").aplay(1).hide(to_mei_btn_).hide(mot_off_).run([this] { do_act_ = true; });
    // Only a full count gets past this frame to the next ones; for other outcomes `recompute` goes
    // to another label.
    at(23).aplay(3).run([this] { recompute(); });
    // The new hearts are not stored until frame 28, so the drawer opens on the count from before
    // the run.
    at(24).send(motiva_, "me").run([this] { roll(true); });
    at(26).sound("p8");
    at(28).run([this] {
        // The gain and the first step both need the old values, so they are taken before
        // `store_hearts` overwrites them. With 4 hearts before and `mv_` at 7, the count enters at
        // "fix4"; if there were more hearts before than now, it enters at `mv_` and ends at once.
        fueta_f_ = core().skills.motivation_skill - game().bak_motivation_skill2;
        const int first = std::clamp(game().bak_motivation_skill, 0, mv_);
        store_hearts();
        go_to(fix(first));
    });
}

void MotivationMeter::script_endings() {
    // Runs straight on into "off", which despite its label does not roll the drawer up; that
    // happens at "taiki".
    at(30, "counted").aplay(30);
    at(31, "off").aplay(3).run([this] { judge(); }).sound("p24");
    at(33).aplay(10);
    at(37).run([this] { hand_back(); });
    at(38).jump("taiki");

    // The short endings change the face and meet at "unchanged", which opens the drawer and hands
    // back without `judge`. `recompute` has already cleared the scene's points for them.
    at(40, "sad").send(motiva_, "sad1").jump("unchanged");
    at(41, "smile").send(motiva_, "smile2").jump("unchanged");
    at(42, "unchanged").aplay(10).sound("p24").run([this] { roll(true); });
    at(46).run([this] { hand_back(); });
    at(47).jump("taiki");
}

void MotivationMeter::script_hearts() {
    // The steps take up all frames from 50 on, nine to a heart: "fix3" is frame 77, its check is
    // at 79, the sound at 82, the fourth heart at 85, and "fix4" follows at 86. Other scripts must
    // stay below 50.
    constexpr int kFirstStep = 50;
    constexpr int kFramesInStep = 9;
    for (int lit = 0; lit <= kMostHearts; ++lit) {
        const int step = kFirstStep + lit * kFramesInStep;
        at(step, fix(lit)).aplay(2).run([this, lit] { show_hearts(lit); });
        at(step + 2).run([this, lit] {
            // In the player's view this stop holds the drawer open at the stored count. In a run
            // the steps go on until `lit` reaches `mv_`: from 4 to 7 hearts, the fifth, sixth and
            // seventh light up, and the check in "fix7" leaves for "counted".
            if (!do_act_) return astop();
            if (mv_ <= lit) go_to("counted");
        });
        // After the last heart there is none to light, and `light_heart` would reach past the end
        // of `hearts_`.
        if (lit == kMostHearts) break;
        at(step + 5).sound("p25");
        at(step + 8).run([this, lit] { light_heart(lit + 1); });
    }
}

void MotivationMeter::run(Action hand_back) {
    hand_back_ = std::move(hand_back);
    go_to("on");
}

void MotivationMeter::show_face(std::string_view label) {
    motiva_.go_to(label);
}

// `do_act_` may still be true from an earlier run, and then the steps would count and judge
// instead of stopping for the player.
void MotivationMeter::to_mei_btn_S_click() {
    game().max_motivation = 0;
    do_act_ = false;
    go_to("onj");
}

// Settles how the run goes on. For a count it leaves the points and the stored values alone, since
// frame 28 and `judge` still need them. "sad" and "smile" hand back at the end of their own
// frames; the remaining outcomes return to rest and hand back here, without opening the drawer.
void MotivationMeter::recompute() {
    core().calc_tefo_skill(false);
    GameState& state = game();
    const double motivation = core().skills.motivation_skill;
    mv_ = heart_level(motivation);
    const MeterRun plan = plan_meter_run({.hearts_before = state.bak_motivation_skill,
                                          .hearts = mv_,
                                          .motivation_before = state.bak_motivation_skill2,
                                          .motivation = motivation,
                                          .scene_points = state.max_motivation,
                                          .in_training = off().main.label() == SceneLabel::p1_7_1});
    switch (plan) {
        case MeterRun::count: return;
        // The stored values are not touched, so the meter goes on showing the earlier hearts and
        // the next run compares with them.
        case MeterRun::no_gain: state.max_motivation = 0; return go_to("sad");
        case MeterRun::full:
            state.max_motivation = 0;
            store_hearts();
            return go_to("smile");
        case MeterRun::same_hearts:
            state.max_motivation = 0;
            store_hearts();
            break;
        // The points are kept here, unlike in the cases above, so they still count in the next
        // run.
        case MeterRun::small_step: store_hearts(); break;
        case MeterRun::nothing: break;
    }
    go_to("taiki");
    hand_back();
}

void MotivationMeter::store_hearts() {
    game().bak_motivation_skill = mv_;
    game().bak_motivation_skill2 = core().skills.motivation_skill;
}

void MotivationMeter::judge() {
    GameState& state = game();
    // Reads the scene's points before they are cleared below; `fueta_f_` was set at frame 28,
    // before the count.
    const double max_m = motivation_yardstick(state.max_motivation, state.shuukai, state.route_type, state.route_type1);
    const Verdict verdict = judge_gain(fueta_f_, max_m);
    show_face(verdict == Verdict::good ? "smile1" : verdict == Verdict::middling ? "kurukuru" : "nom1");
    state.max_motivation = 0;
}

// Taking the callback out as it is handed over means each run calls its host once at most, and
// leaves the field free for a new run.
void MotivationMeter::hand_back() {
    // The host may start the next run from its own script, so this frame's script must be over by then.
    if (hand_back_) after_script(std::exchange(hand_back_, {}));
}

void MotivationMeter::roll(bool open) {
    // Comes before the early return, so the hearts and counts are refreshed even when the drawer
    // is already where it should be.
    show_hearts(game().bak_motivation_skill);
    if (open == drawer_.open_look.visible) return;
    drawer_.roll(open);
    motiva_.slide(open ? kFaceOpen : kFaceShut, Drawer::kRollTime);
}

void MotivationMeter::show_hearts(int lit) {
    lit_ = lit;
    int number = 0;
    for (Picture* heart : hearts_) heart->show(++number <= lit ? "ui/kit#heart-on" : "ui/kit#heart-off");
    for (Text* count : kaz_) count->write(fmt::format("{}/{}", lit, kMostHearts));
}

void MotivationMeter::light_heart(int number) {
    show_hearts(number);
    // `number` counts from 1. The checked access throws for 0 or for a number past the last heart.
    Picture& heart = *hearts_.at(static_cast<std::size_t>(number - 1));
    heart.set({.scale = 1.7});
    heart.tween({.scale = 1}, 450_ms, {.ease = Easing::backOut});
    // Each heart gets a fresh sparkle, which removes itself when it has faded; otherwise they
    // would pile up in the drawer. The callback's reference is to the placed node, so it holds
    // after this method returns.
    Picture& sparkle = drawer_.open_look.place<Picture>("", heart.position() + Point{14, -14}, "ui/kit#sparkle");
    sparkle.tween({.y = sparkle.y - 24, .rotation = 90, .alpha = 0}, 550_ms,
                  {.ease = Easing::quadIn, .on_complete = [&sparkle] { sparkle.remove(); }});
}

}  // namespace tefo
