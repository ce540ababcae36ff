/*
 * Scripts the meeting at which the household is asked to accept two crops. The offer plays up to
 * the stop at frame 46, and answer() then sends the timeline to panel_up1 or panel_up2. A yes goes
 * on through kekka1 to the closing talk at uke1 and out to p1_6_0n; a no goes through kekka2 back
 * to the question at return, as often as the player refuses. The four script methods share one run
 * of frames, so their numbers must not overlap.
 */
#include "scenes/planning/choice/agreement.h"

#include "core/rules/crop_vote.h"
#include "scenes/planning/chapter.h"

namespace tefo {

Agreement::Agreement(const Place& where)
    : TableScene{where, "project-room", "neighbour", "project-worker"},
      crop1_{place<CropCard>("crop1", {735, kCardRow + 20})},
      crop2_{place<CropCard>("crop2", {1085, kCardRow + 20})} {
    crop1_.turn(false);
    crop2_.turn(false);
    script_offer();
    script_yes();
    script_no();
    script_close();
}

void Agreement::script_offer() {
    at(1).aplay(10);
    at(7).aplay(3).music("p8");
    at(15).aplay(10);
    present(16, _("Thank you for coming. Our experts have already chosen your crops."));
    at(20).aplay(10).pose(man2, "taiki").music("taiki");
    at(21).run(all_faces("f2")).music("p12");
    // The crops are read when this frame plays, not when the scene is built, and while both cards
    // still lie face down. The next two frames turn them up.
    at(22).sound("p51").run([this] {
        crop1_.show_crop(game().use_vegetable[0]);
        crop2_.show_crop(game().use_vegetable[1]);
    });
    at(23).run([this] { crop1_.turn(true); });
    at(24).run([this] { crop2_.turn(true); }).sound("p51");
    present(26, _("Onion and tomato! Every farm in the project will grow the same two."));
    at(31).aplay(10).pose(man2, "taiki").run(faces({"f8", "f2", "f8", "f4"}));
    at(32).aplay(30).run(faces({"", "f2", "f8", "f4"}));
    at(32).say(man1, "pose1b", "f2", _("No walking to market, no sums to do. That suits me!"));
    at(35).aplay(3).pose(man1, "taiki");
    // A no comes back to this label, so that the question is asked again without the offer that
    // led up to it.
    at(36, "return");
    present(36, _("So, do you agree to grow these two crops?")).face(man1, "f2");
    at(40).aplay(10).pose(man2, "taiki").run(all_faces("f2")).run(sound_after(kSoon, "p60"));
    // The player's answer moves the scene on, not the timeline, which stops at 46 and waits there
    // until answer() jumps away.
    at(41).run([this] {
        remark(man2, _("Onion and tomato: yes or no?"));
        ask([this](bool yes) { answer(yes); });
    });
    at(46).astop();
}

void Agreement::script_yes() {
    at(48, "panel_up1").aplay(3);
    at(49).aplay(10).run(raise_hands());
    at(52).aplay(10).face(man2, "f3");
    at(53).face(man2, "f7");
    at(54).aplay(30).run(all_faces("f2"));
    at(55).aplay(3).run(lower_hands());
    at(58).jump("kekka1");
    at(59, "kekka1").aplay(3);
    at(60).run(faces({"f2", "", "f2", "f2"}));
    present(61, _("Everyone agrees. I will put that in my report.")).run(sound_after(kSoon, "p60"));
    // The badges blink: on at 64, off at 65 and on to stay at 66, with a sound at each change.
    at(64).aplay(10).run(show_badges(true)).pose(man2, "taiki");
    at(65).run(show_badges(false)).run(all_faces("f2"));
    at(66).run(show_badges(true));
    // Leaps over frames 69 to 90. Without it a yes would run on into the scene for a no.
    at(68).jump("uke1");
}

void Agreement::script_no() {
    at(69, "panel_up2").aplay(10);
    at(70).aplay(10).run(raise_hands());
    at(73).aplay(10).face(man2, "f3");
    at(74).face(man2, "f7");
    at(75).aplay(15).run(faces({"f8", "f8", "f2", "f2"}));
    at(76).aplay(3).run(lower_hands());
    at(77).sound("p54").jump("kekka2");
    at(78, "kekka2").aplay(3).run(faces({"f8", "f4", "f2", "f2"}));
    at(79).aplay(30).pose(man2, "in").run(faces({"", "f12", "f2", "f4"})).run(sound_after(kSoon, "p62"));
    at(79).say(man1, "in2", "f10", _("No? Then what would you grow? Nobody asked the market this season."));
    at(82).aplay(10).pose(man2, "taiki").pose(man1, "pose8");
    at(83).run(faces({"f2", "", "f2", "f2"}));
    at(84).aplay(30).pose(man1, "taiki").run(faces({"f8", "", "f8", "f4"}));
    at(84).say(man2, "pose8", "f6", _("I am sorry. The project can help with these two crops only."));
    at(88).aplay(10).pose(man2, "taiki").run(all_faces("f2"));
    at(90).jump("return");
}

void Agreement::script_close() {
    at(91, "uke1").aplay(3);
    at(93).aplay(30).run(faces({"f8", "f8", "f4", ""}));
    at(93).say(man4, "pose7", "f2", _("But who will buy them from us? And at what price?"));
    at(98).aplay(10).pose(man4, "taiki");
    at(99).aplay(30).run(faces({"", "f2", "f8", "f4"}));
    at(99).say(man1, "pose1b", "f2", _("Why worry? Somebody always turns up at harvest time."));
    at(103).aplay(10).pose(man1, "taiki");
    present(104, _("They are good crops, you will see. Now, off to buy your seed!"));
    at(109).aplay(5).pose(man2, "taiki").run(all_faces("f2")).music("taiki");
    at(110).aplay(10).run(all_pose("pose9")).music("p9").run(sound_after(kLate, "p55"));
    at(115).aplay(3);
    at(116).aplay(10).run(all_pose("taiki"));
    at(117).run_meter();
    at(125).aplay(10);
    at(126).leave_for(SceneLabel::p1_6_0n, "w01_06_00");
    at(131).astop();
}

// The speaker's own place in the list of faces is empty, because say() gives man2 his face. The
// script is handed back so that a caller can add more steps to the same frame.
Script Agreement::present(int frame, Words words) {
    return at(frame).aplay(30).run(faces({"f8", "", "f8", "f4"})).say(man2, "pose6", "f2", std::move(words));
}

Action Agreement::show_badges(bool shown) {
    return [this, shown] {
        crop1_.crop_on.visible = crop2_.crop_on.visible = shown;
        sound("p57");
    };
}

void Agreement::answer(bool yes) {
    // Sets the flag while testing it, so that only the first answer scores: after a no and then a
    // yes, the points for the no remain.
    if (!std::exchange(hantei_f_, true)) game().root_check()[kCropSelectionScene] = agreement_points(yes);
    hush();
    go_to(yes ? "panel_up1" : "panel_up2");
}

void add_agreement(SceneTable& table) {
    table.add<Agreement>(SceneLabel::p1_13_0n);
}

}  // namespace tefo
