/*
 * Runs the harvest as a script of numbered frames that the constructor lays out, with START, STOP
 * and the next button jumping to labels. The START branch draws the event into atari_ and records
 * the harvest; from then on event() looks up the effects of that draw for the reels, the comment
 * and the growing fields. After the reels stop, the script either goes on to growth, medals and
 * the report, or jumps to the branch that ends the game.
 */
#include "scenes/production/harvest_event.h"

#include "core/rules/routes.h"
#include "platform/log.h"
#include "scenes/production/chapter.h"
#include "scenes/production/growing_field.h"
#include "scenes/production/reel.h"
#include "stage/palette.h"
#include "ui/buttons.h"
#include "ui/comment_panel.h"
#include "ui/figure.h"
#include "ui/owned_inputs.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

/// The middle reel's pay line.
constexpr Point kMachine{915, 410};
constexpr Point kButton{kMachine.x, 730};
constexpr Size kButtonSize{360, 140};

}  // namespace

HarvestEvent::HarvestEvent(const Place& where) : Scene{where, "young-fields"} {
    cast_all = &place<Figure>("cast_all", {130, 900}, cast::kFarmer, Facing::right, 0.8);
    place_machine();
    place_fields();
    com_panel = &place<Panel>("", {262, 12}, Size{1310, 156}, Panel::Border::sides)
                     .place<Text>("com_panel", {60, 4}, Size{1190, 148},
                                  _("You have done your part. Now for the weather!"), TextStyle{.size = 50});
    place<TypePlate>("type_name", TypePlate::kCorner);
    place<OwnedInputs>("own_icon", OwnedInputs::kCorner);
    place_meter();
    script_spin();
    script_result();
    script_disaster();
}

void HarvestEvent::place_machine() {
    place<Picture>("", kMachine, "production/harvest#machine");
    lever = &place<Picture>("lever", kMachine + Point{452, 60}, "production/harvest#lever");
    for (int j = 0; j < 3; ++j) {
        // Placed between the machine and its glass, so that the glass lies over them; they stand
        // at x 679, 915 and 1151.
        reels_.at(j) =
            &place<Reel>(fmt::format("slot_card{}", j + 1), kMachine + Point{236.0 * (j - 1), 0}, off().decoration);
    }
    place<Picture>("", kMachine, "production/harvest#machine-glass");
}

void HarvestEvent::place_fields() {
    fields_[0] = &place<GrowingField>("vegi_l", {kMachine.x - 490, 0}, game().use_vegetable[0]);
    fields_[1] = &place<GrowingField>("vegi_r", {kMachine.x + 490, 0}, game().use_vegetable[1]);
    // Placed after the fields, so the plants and baskets rise from behind it.
    place<Picture>("", {0, kStage.h}, "production/harvest#ridge");
}

void HarvestEvent::script_spin() {
    CommentPanel& com1 =
        place<CommentPanel>("com1", {}, CommentPanel::Variant::plain, _("Press START to pull the lever."));
    // Creates the button only when its frame comes and removes it on the click. Name and label are
    // kept as views until then, so pass literals or other text that outlives the scene.
    const auto offer_once = [this](int frame, std::string_view name, const ButtonLook& look, std::string_view label) {
        at(frame).run([this, name, look, label] {
            PushButton& btn = place<PushButton>(name, kButton, look);
            btn.beckon();
            btn.on_click = [this, &btn, label] {
                btn.remove();
                go_to(label);
            };
        });
    };
    at(1).aplay(1);
    at(2).aplay(3);
    offer_once(4, "start_btn", {_("START"), kButtonSize}, "round");
    at(6).send(com1, "on");
    at(14).astop();

    at(16, "round").aplay(10).send(com1, "off").sound("p6").sound("p64").pose(*cast_all, "pose2", "f5").run([this] {
        move_lever(-0.7);
        // Must come before frame 20, where the reels take their stops from the drawn event.
        set_slot();
    });
    at(18).sound("p65");
    at(20).run([this] {
        for (int j = 0; j < 3; ++j) reels_.at(j)->spin(event().stop_no_dt.at(j), 500_ms * j);
    });
    // The stops were handed to the reels at frame 20, so the moment at which STOP is pressed has
    // no bearing on the result.
    offer_once(23, "stop_btn", {_("STOP"), kButtonSize, Tone::no}, "kekka");
    at(23).run([&com1] { com1.write(_("Press STOP whenever you like.")); }).send(com1, "on");
    at(25).astop();

    at(26, "kekka").aplay(10).send(com1, "off").sound("p5").sound("p76").run([this] { move_lever(1); });
    // The reels are stopped at frames 27, 30 and 33, left to right; the disaster check at 35 comes
    // after the last.
    for (int j = 0; j < 3; ++j) at(27 + 3 * j).run([this, j] { reels_.at(j)->stop(); });
    at(35).jump_if([this] { return event().is_disaster(); }, "gameover");
}

void HarvestEvent::script_result() {
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    at(36).sound("p59").run([this] { comment(); });
    at(39).sound("p66").run([this] {
        for (const int crop : {0, 1}) fields_.at(crop)->vege_move(event().housaku.at(crop));
    });
    // Quality is read when this frame plays, after record_harvest() has run, and not when the
    // script is built.
    at(49).sound("p45").run([this] {
        place<Medal>("medal1", {kMachine.x - 130, 850}, game().quality_vegetable[0], 0_ms);
        place<Medal>("medal2", {kMachine.x + 130, 850}, game().quality_vegetable[1], 100_ms);
    });
    at(54).offer(next_btn, "p1", "next_v1");
    at(55).astop();
    // Written only once the player moves on; the disaster branch does not pass through here.
    at(58, "next_v1").aplay(3).run([this] { game().slot_atari = event().slot_atari; });
    at(61).leave_for(harvest_report_scene(game()), "w01_18_00");
    at(65).astop();
}

void HarvestEvent::script_disaster() {
    at(68, "gameover").aplay(10).run([this] {
        lever->tween({.rotation = 125}, Easing::SHOW_DURATION, {.ease = Easing::backOut});
        comment();
        // Only a disaster leads here, so whatever is not a flood is a drought.
        const Color weather = atari_ == Atari::flood ? palette::kDeepLake : palette::kOrange;
        // Placed last, so the tint covers the whole stage, machine and farmer included.
        Box& cast_over = place<Box>("", {}, kStage.size(), BoxStyle{weather});
        cast_over.alpha = 0;
        cast_over.tween({.alpha = 0.3}, Easing::SHOW_DURATION);
    });
    at(71).aplay(30).run([this] { end_game("c2", 3000_ms); });
    at(75).astop();
}

void HarvestEvent::set_slot() {
    atari_ = draw_event(game(), random().below(100));
    if (atari_ != Atari::none) log::trace(event().name);
    // The draw and its record belong together: this scene shows atari_, while the rest of the game
    // goes by what is recorded here.
    record_harvest(core(), atari_);
}

/// The lever swings toward the player, which shows as its shortening and turning over.
void HarvestEvent::move_lever(double scale_y) {
    lever->tween({.scale_y = scale_y}, 400_ms, {.ease = Easing::backOut});
}

void HarvestEvent::comment() {
    struct Comment {
        Words words;
        std::string_view pose;
        std::string_view face;
    };
    const std::array<Comment, 5> comments{{
        {_("A calm season. Your harvest is what your work made it."), "pose1", "f1"},
        {_("A good harvest! Both crops have done well."), "pose9", "f7"},
        {_("A bumper crop! But everyone has plenty, so its price falls."), "pose9", "f7"},
        {_("A hard season. The harvest is smaller than you hoped."), "pose8", "f11"},
        {_("Disaster! Nothing is left in the fields."), "pose0", "f9"},
    }};
    // slot_atari counts from 1 in the order of the list, so 3 picks the bumper crop; at() throws
    // for a value outside 1 to 5.
    const Comment& chosen = comments.at(event().slot_atari - 1);
    com_panel->write(chosen.words);
    com_panel->set({.alpha = 0});
    com_panel->tween({.alpha = 1}, Easing::HIDE_DURATION);
    cast_all->pose(chosen.pose, chosen.face);
}

void add_harvest_event(SceneTable& table) {
    table.add<HarvestEvent>(SceneLabel::p1_16_1);
}

}  // namespace tefo
