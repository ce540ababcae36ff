/*
 * Books a talk between the farmer (`man1`), a neighbour (`man2`) and the project worker (`man3`)
 * on numbered frames. One stretch leads up to a question, and its two answers have a branch each,
 * at the labels "yes" and "no". Both branches run through `script_way_back` and then
 * `script_exit`, which book their steps relative to the frame they are given, so each call needs
 * enough free frames after it. Whatever the answer, the scene leaves for the same next one.
 */
#include "scenes/accounts/chapter.h"
#include "scenes/accounts/lead_in.h"

namespace tefo {
namespace {

/// At the project's office, where the crops have been chosen already.
class ProjectLeadIn final : public LeadIn {
public:
    explicit ProjectLeadIn(const Place& where) : LeadIn{where, "project-lobby", "project-worker"} {
        at(5).music("p1");
        at(8).aplay(30).say(man1, "pose5", "f2", _("Neighbour! Did the project write to you as well?"));
        at(10).aplay(10).pose(man1, "pose4tome");
        at(11).aplay(30).say(man2, "pose3", "f4", _("I never miss a project. This is my fourth."));
        at(14).aplay(10).pose(man2, "taiki");
        at(15).aplay(30).say(man1, "pose6", "f2", _("And what became of the other three?"));
        at(18).aplay(10).pose(man1, "taiki");
        at(19).aplay(30).say(man2, "pose5", "f4", _("All went well until they left. I still have the caps."));
        at(24).aplay(10).pose(man2, "taiki");
        at(25).aplay(30).say(man1, "pose7", "f6", _("I wonder how they know what we should grow."));
        at(28).aplay(10);
        at(29).aplay(30).say(man2, "pose6", "f6", _("Why wonder? They have a big car and a thick report."));
        at(32).aplay(10);
        at(33).face(man2, "f3");
        script_side_move(33, _("Next, please!"));
        at(34).pose(man3, "pose6", "f8");
        at(40).aplay(30).say(man3, "pose5", "f8", _("Good news! Our experts have chosen onion and tomato for you."));
        at(41).face(man1, "f7");
        at(42).aplay(10).pose(man3, "taiki");
        at(43).aplay(30).say(man1, "pose2", "f8", _("Already? That saves us a lot of thinking."));
        at(45).aplay(10).pose(man1, "taiki").face(man3, "f8");
        at(46).aplay(30).say(man1, "pose4", "f8", _("Why those two? And who will buy them?"));
        at(49).aplay(10);
        at(50).aplay(30).say(man3, "pose4", "f2", _("It is all in the report. There is no need for you to read it."));
        at(52).aplay(10);
        at(53).aplay(30).say(man3, "pose6", "f8", _("You do the growing, and leave the planning to us."));
        at(56).aplay(10);
        at(57).pose(man1, "pose7", "f6");
        script_question(57, _("Are you happy to let us choose for you?"));
        at(59).face(man3, "f1");

        // This branch has to be over before frame 102, where "no" begins: its exit, booked from
        // 94, stops the timeline at 99.
        at(62, "yes").aplay(10).face(man1, "f2").face(man3, "f8");
        at(63).aplay(30).pose(man3, "pose6").say(man1, "pose2", "f2", _("Yes. You must know better than we do."));
        at(65).aplay(10).pose(man1, "taiki");
        at(66).aplay(30).say(man3, "pose5", "f8", _("Splendid! One more household for my list."));
        at(71).aplay(10);
        // The way back takes frames 72 to 89, as its last step falls on `frame + 17`, so 90 is the
        // first free one.
        script_way_back(72, _("You see? No sums, and no walking to the market."),
                        _("It is restful, having it all decided."));
        at(90).aplay(3);
        script_exit(94);

        at(102, "no").aplay(10).pose(man1, "taiki", "f2").face(man3, "f8");
        at(103).aplay(30).say(man3, "pose5", "f8",
                              _("I understand. But the plan is printed, so onion and tomato it is."));
        at(108).aplay(10);
        // Booked from 109, these steps end at 126, just before the next one at 127.
        script_way_back(109, _("Why the long face? They are good crops."),
                        _("Perhaps. But who will choose when the project has gone?"));
        at(127).aplay(3).face(man1, "f6").face(man3, "f6");
        script_exit(141);
    }

private:
    /// Back to the neighbour, with the project worker in tow.
    void script_way_back(int frame, const Words& neighbours_line, const Words& farmers_line) {
        // The background and `man_act` slide to the same x in the same step, so that both come to
        // rest in line.
        constexpr Look kFront{.x = 0};
        at(frame).aplay(10).slide(bg, kFront).slide(man_act, kFront).run([this] {
            man1.facing = Facing::right;
            // The two walks start together, and the worker stops 380 short of the farmer, on the
            // left.
            man1.walk_to(660, Easing::SHOW_DURATION);
            man3.walk_to(280, Easing::SHOW_DURATION);
        });
        at(frame).pose(man1, "in").pose(man2, "in").pose(man3, "in", "f7");
        at(frame + 3).aplay(30).face(man1, "f5").say(man2, "pose6", "f2", neighbours_line);
        at(frame + 7).aplay(10).pose(man2, "taiki");
        // The farmer's answer falls five frames after the neighbour's line, which needs that time
        // to be read.
        at(frame + 8).aplay(30).face(man2, "f3").say(man1, "pose6", "f2", farmers_line);
        at(frame + 11).aplay(10).pose(man1, "pose4tome").face(man2, "f4").face(man3, "f8");
        at(frame + 12).aplay(30).pose(man2, "pose3", "f2");
        at(frame + 12).say(man3, "pose5", "f2", _("Come along, everyone. The programme is waiting!"));
        at(frame + 15).aplay(10);
        at(frame + 17).face(man1, "f2");
    }

    // Takes up `frame` to `frame + 5`. The stop after `leave_for` keeps the timeline from running
    // on into whatever is booked on later frames, as "no" is after the exit of "yes".
    void script_exit(int frame) {
        at(frame).music("taiki");
        at(frame + 1).leave_for(SceneLabel::p1_9_0n, "w01_09_00");
        at(frame + 5).astop();
    }
};

}  // namespace

void add_project_lead_in(SceneTable& table) {
    table.add<ProjectLeadIn>(SceneLabel::p1_8_0n);
}

}  // namespace tefo
