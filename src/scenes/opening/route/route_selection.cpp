/*
 * Plays the choice of a route as one long script with a branch for each situation. Frame 1 either
 * runs on into the first season, with its phone call, three offers and four cards, or jumps to the
 * branch for the route taken before. Apart from the branch after training, which only asks where
 * to begin, all of them end in script_confirmation and share the two departures. The route is
 * stored when it is picked, and later steps read it from the game state as they play. Branches are
 * kept apart by frames that stop and by jumps to labels.
 */
#include "scenes/opening/route/route_selection.h"

#include <array>

#include "core/rules/routes.h"
#include "scenes/opening/chapter.h"
#include "scenes/opening/route/message_board.h"
#include "scenes/opening/route/route_menu.h"
#include "ui/panel.h"

namespace tefo {
namespace {

// Routes 1 to 3 come with a message and a parting line. The fourth, carrying on without help, has
// neither.
constexpr int kOffers = 3;

// Two scenes share the card "w01_17_00", and each scene not named here gets "w01_09_01".
std::string_view card_before(SceneLabel next) {
    switch (next) {
        case SceneLabel::p0_7: return "w00_07_00";
        case SceneLabel::p1_6_0n: return "w01_06_00";
        case SceneLabel::p1_17_0:
        case SceneLabel::p1_17_0c: return "w01_17_00";
        default: return "w01_09_01";
    }
}

}  // namespace

RouteSelection::RouteSelection(const Place& where) : Scene{where, kHomestead} {
    place_meter();
    click_name.slides = true;
    // The phone at rest; the larger, shaking one of `denpa` covers it.
    stool_.place<Picture>("", kOnTheStool, "opening/phone#handset");
    const TweenOptions back_and_forth{.repeat = TweenOptions::kForever, .yoyo = true};
    denpa.place<Picture>("", {}, "opening/phone#waves").tween({.scale = 1.25}, 300_ms, back_and_forth);
    denpa.place<Picture>("", {}, "opening/phone#handset", 1.3).tween({.rotation = 9}, 120_ms, back_and_forth);

    at(1).aplay(3).hide(denpa).run([this] {
        const int route_type1 = game().route_type1;
        // A former route 2 leads to "in3". Without a former route in the range the script plays on
        // into the first season at frame 2.
        if (game().shuukai > 1 && route_type1 >= kCourseRoute && route_type1 <= kNoHelpRoute)
            go_to(fmt::format("in{}", route_type1 + 1));
    });
    script_first_season();
    script_departures();
    script_after_training();
    script_second_choice(kProjectRoute, _("The project chose for us. Could we choose for ourselves?"));
    script_second_choice(kCompanyRoute, _("Fine onions, but the buyer set the price. The same again?"));
    script_second_choice(kNoHelpRoute, _("Another thin year. Those messages are still on the phone…"));
}

void RouteSelection::script_first_season() {
    at(2).aplay(10).music("p7");
    at(6).say(man2, "pose5", "f2", _("The rains are near. Shall we plant the same as last year?"));
    at(7).aplay(10).pose(man2, "taiki");
    at(8).say(man, "pose7", "f6", _("Last year we worked so hard, and so little was left."));
    // Listed when the frame plays, not while the script is being written, because the script of
    // every season is written each time and the offers would show in the others too. Closing a
    // message returns to frame 40, so the rows are not added twice.
    at(9).aplay(10).run([this] { list_offers(); });
    script_phone_call(10, _("The phone! Three messages at once. Who can they be from?"),
                      _("Press each message to read it."));

    for (int route = 1; route <= kOffers; ++route) {
        at(30 + route, fmt::format("sel{}", route)).astop().run([this, route] {
            open_message(offer_of_route(route), [this] { go_to("mob_menu_return"); });
        });
    }
    at(40, "mob_menu_return").astop().run([this] { return_to_messages(); });

    at(50, "mob_out").aplay(10).hide(denpa).send(next_ex, "off").pose(man, "pose4").pose(man2, "pose7");
    at(50).slide(smaph, {.y = Phone::kLowered}, Easing::HIDE_DURATION).run([this] { smaph.enabled = false; });
    // The cards can be pressed before frame 60. The script then jumps straight to "mob_ok", and
    // the prompt at 60 is skipped.
    at(53).send(next_btn2, "off").run([this] { offer_routes({1, 2, 3, 4}, "mob_ok"); });
    at(60).astop().sound("p28").run([this] { prompt(_("Choose your way, then press OK.")); });
    script_confirmation(62, "mob_ok");
}

void RouteSelection::script_departures() {
    const auto put_cards_away = [this] {
        // Disabled at once, so that no card can be pressed while the cards fade.
        choices_.enabled = false;
        choices_.tween({.alpha = 0, .visible = false}, Easing::HIDE_DURATION);
        next_ex.go_to("off");
    };
    // The route is looked up when this runs. While the script is being written, nothing has been
    // chosen yet.
    const auto leave_by_route = [this] { leave(first_scene_of_route(game()), 3); };

    // The choice is made, so the parting words wait for no click. The last stay up until the title card covers them.
    at(70, "next_v2non").aplay(30).run(put_cards_away).pose(man, "pose5", "f2");
    at(70).remark(man, _("We know our own field. Fetch the hoe!"), "fukim");
    at(71).aplay(3).pose(man2, "pose4");
    at(74).run(leave_by_route).music("taiki");

    at(80, "next_v2").aplay(3).run(put_cards_away);
    at(81).tplay(3000).pose(man, "pose5", "f2").run([this] { say_parting_line(0); });
    at(82).tplay(2600).pose(man, "taiki").pose(man2, "pose1b", "f4").run([this] { say_parting_line(1); });
    at(83).aplay(3).pose(man, "in", "f3").pose(man2, "in").music("taiki");
    at(84).run(leave_by_route);
}

void RouteSelection::script_after_training() {
    at(100, "in2").aplay(10).music("p7");
    at(104).say(man, "pose5", "f2", _("A new season! I look at our field differently now."));
    at(105).aplay(10).pose(man, "taiki");
    at(106).say(man2, "pose5", "f2", _("So do I. And prices change, so we must ask again."));
    // Added one frame before the phone rings, so the row is there when the phone slides into view.
    at(107).aplay(10).pose(man2, "taiki").run([this] {
        smaph.add("mob_sel_1bx", second_season_message(), cue_to("p29", "sel12"));
    });
    script_phone_call(108, _("A message from the officer. She has not forgotten us!"),
                      _("Press the message to read it."));

    at(130, "sel12").astop().run([this] {
        withdraw_prompt();
        open_message(second_season_message(), [this] {
            // In this branch the route is settled by closing the message. The cards that follow
            // only choose the scene to begin with.
            set_route_type(core(), on_arrival_, kCourseRoute);
            go_to("next_v22");
        });
    });
    at(140, "next_v22")
        .aplay(10)
        .hide(denpa)
        .pose(man, "pose4")
        .slide(smaph, {.y = Phone::kLowered}, Easing::HIDE_DURATION);
    // The cards come in at 143 but accept a press only from 146, so they cannot be pressed while
    // they are still sliding.
    at(140).run([this] { smaph.enabled = choices_.enabled = false; });
    at(143).sound("p26").run([this] { offer_shortcuts(); });
    at(146).astop().run([this] { choices_.enabled = true; });

    at(150, "next_v22_out1").aplay(3);
    at(161).run([this] { leave(SceneLabel::p1_9_1, 6); }).music("taiki");
    at(170, "next_v22_out2").aplay(3);
    at(181).run([this] { leave(joint_training_scene(game()), 6); }).music("taiki");
}

void RouteSelection::script_second_choice(int route_type1, const Words& thought) {
    // Each former route has 20 frames of its own. Route 2 starts at 190 with the labels "in3" and
    // "mob_ok3", and its confirmation stops at 206, before route 3 starts at 210.
    const int frame = 150 + 20 * route_type1;
    const std::string confirmation = fmt::format("mob_ok{}", route_type1 + 1);
    at(frame, fmt::format("in{}", route_type1 + 1)).aplay(10).music("p7");
    at(frame + 4).say(man, "pose4", "f2", thought);
    at(frame + 5).aplay(10).pose(man2, "pose7");
    at(frame + 6).run([this, route_type1, confirmation] {
        // Lights the training and the route taken before: after route 3 these are cards 1 and 3.
        offer_routes({kCourseRoute, route_type1}, confirmation);
        if (route_type1 == kNoHelpRoute) return;
        next_ex.write(_("Keep to the same way, or try another."));
        next_ex.go_to("on");
    });
    at(frame + 13).astop().sound("p28").run([this] { prompt(_("Choose your way, then press OK.")); });
    script_confirmation(frame + 15, confirmation);
}

// Every press on a card jumps here again, also when the player changes the choice. The route is
// therefore read only when OK is pressed, and the latest one counts.
void RouteSelection::script_confirmation(int frame, std::string_view label) {
    at(frame, label).aplay(10).face(man, "f2").face(man2, "f2");
    at(frame + 1).astop().offer(ok_btn, [this] {
        sound("p1");
        ok_btn.go_to("over");
        go_to(game().route_type == kNoHelpRoute ? "next_v2non" : "next_v2");
    });
}

// The phone takes no press until it is fully up. For a call at frame 10 it peeps in at 13, rises
// at 15, opens at 17 and stops with the instruction at 19.
void RouteSelection::script_phone_call(int frame, const Words& cry, const Words& instruction) {
    at(frame).show(denpa).sound("p27").run([this] { smaph.enabled = false; });
    at(frame + 2).say(man, "pose1b", "f4", cry);
    at(frame + 3).aplay(10).slide(smaph, {.y = 560});
    at(frame + 5).pose(man, "taiki", "f1").slide(smaph, {.y = 0});
    at(frame + 7).run([this] { smaph.enabled = true; });
    at(frame + 9).astop().sound("p28").run([this, instruction] { prompt(instruction); });
}

void RouteSelection::list_offers() {
    for (int route = 1; route <= kOffers; ++route) {
        smaph.add(fmt::format("mob_sel_{}", route), offer_of_route(route), [this, route] {
            sound("p29");
            // The label tells whether a message was opened before: the first press comes from the
            // phone call, later ones from "mob_menu_return", and those add a second sound.
            if (label() == "mob_menu_return") sound("p4");
            go_to(fmt::format("sel{}", route));
        });
    }
}

void RouteSelection::open_message(const Message& message, Action closed) {
    denpa.visible = false;
    place<MessageBoard>("", {}, message, [this, closed = std::move(closed)] {
        sound("p16");
        closed();
    });
}

// Runs after each closed message. With one or two read it repeats the instruction; only with all
// three does NEXT appear.
void RouteSelection::return_to_messages() {
    if (smaph.count_read() < kOffers) return prompt(_("Press each message to read it."));
    withdraw_prompt();
    next_ex.go_to("on");
    offer(next_btn2, "p42", "mob_out");
}

void RouteSelection::offer_routes(const std::vector<int>& hinted, std::string_view confirmation) {
    // The label is copied into a string, as the view may point to text that is gone by the time
    // the player presses a card.
    choices_.place<RouteMenu>("", {}, hinted, [this, confirmation = std::string{confirmation}](int route_type) {
        set_route_type(core(), on_arrival_, route_type);
        sound("p4");
        withdraw_prompt();
        go_to(confirmation);
    });
}

void RouteSelection::offer_shortcuts() {
    choices_.set({.y = 400, .alpha = 0});
    choices_.slides = true;
    choices_.slide({.y = 0, .alpha = 1});
    Panel& panel = choices_.place<Panel>("", {960, 380}, Size{880, 580});
    panel.place<Text>("taku2", {30, 56}, Size{820, 100}, _("Where shall we begin?"), heading_style());
    const auto add = [&](int number, std::string_view picture, const Words& caption) {
        // The centres fall at x 230 and 650, evenly about 440, the middle of the 880 wide panel.
        ChoiceCard& card =
            panel.place<ChoiceCard>(fmt::format("taku_btn{}", number), {420.0 * number - 190, 362}, picture, caption);
        card.on_click = [this, &card, number] {
            sound("p4");
            card.mark(true);
            // Closes both cards at the first press, so the other cannot send the script to a
            // second exit.
            choices_.enabled = false;
            go_to(fmt::format("next_v22_out{}", number));
        };
    };
    add(1, "meeting", _("Business meeting"));
    add(2, "training", _("Joint training"));
}

// The words are written first, so a prompt that is already down just changes its text.
void RouteSelection::prompt(const Words& words) {
    click_name.line.write(words);
    click_name.slide({.y = 14});
}

void RouteSelection::withdraw_prompt() {
    click_name.slide({.y = -136}, Easing::HIDE_DURATION);
}

void RouteSelection::say_parting_line(int line) {
    const std::array<std::array<Words, 2>, kOffers> lines{{
        {_("No gifts, but we would learn to stand on our own feet."),
         _("Then bring a pencil. Off to the training centre!")},
        {_("Onion and tomato it is. The experts must know best."),
         _("One thing less to think about. Put our name on their list!")},
        {_("Free seed, and a buyer too! What could go wrong?"),
         _("They did not say what they pay… Well, hurry, before it runs out!")},
    }};
    // Only routes 1 to 3 get here, since the route without help leaves by "next_v2non". Route 4
    // would make `at` throw.
    remark(line == 0 ? man : man2, lines.at(game().route_type - 1).at(line), "fukim");
}

// One frame counts as 10 thirtieths, so 3 frames wait 30 and 6 wait 60. The delay and leave_for
// have to get the same `frames`, or the two would no longer fall together.
void RouteSelection::leave(SceneLabel next, int frames) {
    // Due at the same moment as the move to the next scene, and started first, so it runs just before it.
    after(thirtieths(10) * frames, [this, next] { register_skipped_scenes(core(), next); });
    leave_for(next, card_before(next), "on", frames);
    astop();
}

void add_route_selection(SceneTable& table) {
    table.add<RouteSelection>(SceneLabel::p0_5);
}

}  // namespace tefo
