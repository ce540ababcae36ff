/*
 * Writes the whole introduction as a frame script while the scene is being constructed; playback
 * comes afterwards. The script methods take frames and lines from the household and follow each
 * other: family, assets, motivation, then an end counted from the meter frame. They reach the
 * figures through `members_`, to which the family part adds the children, so that part has to be
 * written first. The replay buttons jump to the labels that begin_part sets, and it puts the panel
 * and the figures in place again each time.
 */
#include "scenes/opening/introduction/introduction.h"

#include <array>

#include "scenes/opening/chapter.h"
#include "scenes/opening/introduction/hen.h"
#include "scenes/opening/pointing_hand.h"
#include "ui/layers.h"

namespace tefo {

Introduction::Introduction(const Place& where, const Household& household) : Scene{where, kHomestead} {
    mot_call.place<PointingHand>("");
    item_sekashi.place<PointingHand>("", {}, 180);
    place_replay_buttons();
    if (game().farmers_type == kYouths) man2.carry<Hen>("omake", man2.facing);

    at(1).aplay(10).pose(man, "pose4").hide(mot_call).hide(item_sekashi).hide(replay_buttons_);
    at(4).music("p7");
    script_family(household);
    script_assets(household);
    script_motivation(household);
    script_end(household);
    script_gestures(household);
    // The children are placed while the script is written, after the panel, and would otherwise
    // stand in front of it.
    farm_panel.bring_to_front();
}

void Introduction::script_family(const Household& household) {
    begin_part(5, "family", FarmPanel::kLowered).face(man, "f2");
    at(8).aplay(30).send(com0, "on").say(man, "pose5", "f2", household.greeting);
    at(12).aplay(10).send(com0, "off");
    at(13).pose(man2, "in").face(man, "f8");
    // The children join `members_` only in the loop below, so a family beat can be spoken by man
    // or man2 alone. With a child as its speaker, `at` would throw.
    script_beats(household.family, household.asset_frame - 1);

    constexpr std::array<Point, 3> kChildFeet{{{1290, 1000}, {1470, 1000}, {490, 1000}}};
    for (const Entrance& entrance : household.children) {
        // A child whose enum value is 4 gets number 5 and the third place, at x 490. That is left
        // of man at 720, so it faces right. Values outside 2 to 4 have no place, and `at` throws.
        const int number = static_cast<int>(entrance.child) + 1;
        const Point feet = kChildFeet.at(number - 3);
        const Facing inwards = feet.x < man.x ? Facing::right : Facing::left;
        Figure& child = place<Figure>(fmt::format("man{}", number), feet, entrance.who, inwards).in_the_wings();
        members_[entrance.child] = &child;
        at(entrance.frame - 1).aplay(5);
        at(entrance.frame).aplay(5).pose(child, "in");
    }
}

void Introduction::script_assets(const Household& household) {
    begin_part(household.asset_frame, "asset", 0).send(farm_panel, "taiki").sound("p22");
    script_beats(household.assets, household.motivation_frame - 1);
    // The first beat opens the part and lights no tile. The second sends "on1", the third "on2".
    for (std::size_t tile = 1; tile < household.assets.size(); ++tile) {
        at(household.assets[tile].frame).send(farm_panel, fmt::format("on{}", tile));
    }
}

void Introduction::script_motivation(const Household& household) {
    begin_part(household.motivation_frame, "motivation_return", FarmPanel::kLowered)
        .pose(man, "in")
        .show(mot_call)
        .send(motiva, "in")
        .run([this] { motiva.show_face("me"); });
    // With the meter at frame 100 and a pause of 4, the last speaker goes back to rest at 95.
    script_beats(household.motivation, household.meter_frame - 1 - household.pause_before_meter);
    at(household.meter_frame - 1).aplay(3);
    at(household.meter_frame).run_meter();
}

void Introduction::script_end(const Household& household) {
    const int meter = household.meter_frame;
    at(meter + 8).aplay(3).show(replay_buttons_);
    at(meter + 10).aplay(10).offer(next_btn, "p1", "next_v").send(com1, "on").hide(mot_call);
    at(meter + 12).show(item_sekashi);
    // For youths the stop comes one frame later: with the meter at 100 it is 113 instead of 112.
    // Both lie before "next_v" at 114, which is reached through NEXT.
    at(meter + (game().farmers_type == kYouths ? 13 : 12)).astop().run([this] { motiva.show_face("me"); });
    at(meter + 14, "next_v").aplay(3).music("taiki").hush().hide(item_sekashi).hide(replay_buttons_);
    at(meter + 24).leave_for(SceneLabel::p0_5, "w00_05_00");
}

void Introduction::script_gestures(const Household& household) {
    for (const Gesture& gesture : household.gestures) {
        at(gesture.frame).pose(*members_.at(gesture.member), gesture.pose, gesture.face);
        if (gesture.brisk) at(gesture.frame).aplay(5);
    }
}

void Introduction::script_beats(const std::vector<Beat>& beats, int last_rest) {
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const Beat& beat = beats[i];
        Figure& speaker = *members_.at(beat.speaker);
        // With beats at 20 and 30, the first speaker rests at 29. The last beat has no successor,
        // so the caller gives its end.
        const int rest = i + 1 < beats.size() ? beats[i + 1].frame - 1 : last_rest;
        at(beat.frame).aplay(30).say(speaker, beat.pose, beat.face, beat.words);
        at(rest).aplay(10).pose(speaker, "taiki", "f1");
        if (beat.mood.empty()) continue;
        at(beat.frame).run([this, mood = beat.mood] { motiva.show_face(mood); });
        at(rest).run([this] { motiva.show_face("me"); });
    }
}

Script Introduction::begin_part(int frame, std::string_view label, double panel_y) {
    const Duration slide = panel_y == 0 ? Easing::SHOW_DURATION : Easing::HIDE_DURATION;
    at(frame, label).run([this, panel_y, slide] { step_back(panel_y == 0, slide); });
    return at(frame).aplay(10).hush().hide(mot_call).slide(farm_panel, {.y = panel_y}, slide);
}

// The two marks fit a figure about 613 high: 1000 - 613 and 816 - 0.7 * 613 both put its head near
// y 387. Change one mark and the other has to follow.
void Introduction::step_back(bool back, Duration duration) {
    // Either way the grown-ups' heads are at one height, under their bubbles.
    const Look mark = back ? Look{.y = 816, .scale = 0.7} : Look{.y = 1000, .scale = 1};
    for (const auto& [member, figure] : members_) figure->slide(mark, duration);
}

void Introduction::place_replay_buttons() {
    replay_buttons_.set_layer(layer::kControl);
    // The click handler keeps `label` as a view, so the text has to outlive the button, as the
    // literals below do.
    const auto add = [this](std::string_view name, double middle, const Words& caption, std::string_view label) {
        replay_buttons_.place<PushButton>(
            name, {172, middle},
            ButtonLook{.caption = caption, .size = {308, 116}, .tone = Tone::calm, .caption_size = 46}, [this, label] {
                com0.go_to("off");
                com1.go_to("off");
                go_to(label);
            });
    };
    add("tomei_btn_1", 480, _("Our family"), "family");
    add("tomei_btn_2", 620, _("Our farm"), "asset");
    add("tomei_btn_4", 760, _("Motivation"), "motivation_return");
}

IntroductionHolder::IntroductionHolder(const Place& where) : Widget{where} {
    const int type = game().farmers_type;
    place<Introduction>("main", {}, household_of(game()));
    at(type, fmt::format("f{}", type));
    // For type 3 the label "f3" is on frame 3 and frame 1 jumps there. Type 1 has its label on
    // frame 1 itself and needs no jump.
    if (type != 1) at(1).jump(fmt::format("f{}", type));
}

void add_introduction(SceneTable& table) {
    table.add<IntroductionHolder>(SceneLabel::p0_4);
}

}  // namespace tefo
