/*
 * Scripts a talk that ends in a question, and stores the answer in the game before moving on to
 * the next scene. The timeline has two branches, "yes" at 60 and "no" at 89, and both end in the
 * same cut. In the second season the question is left out: the play jumps from frame 49 into the
 * tail of the "yes" branch, with the answer already set to 1.
 */
#include "scenes/accounts/chapter.h"
#include "scenes/accounts/lead_in.h"

namespace tefo {
namespace {

/// The first day of the training course: the officer asks what last year's crops earned.
class CourseLeadIn final : public LeadIn {
public:
    explicit CourseLeadIn(const Place& where) : LeadIn{where, "training-room", "officer"} {
        at(6).music("p1");
        at(8).aplay(30).say(man1, "pose5", "f2", _("Good morning, neighbour! Are you here for the course too?"));
        at(10).aplay(10).pose(man1, "pose4tome");
        at(11).aplay(30).say(man2, "pose1b", "f4", _("Only for the tea. I hear there are no gifts, not even a seed."));
        at(14).aplay(10);
        at(15).aplay(30).say(man1, "pose6", "f2", _("They say we will learn to run the farm as a business."));
        at(18).aplay(10).pose(man1, "taiki");
        at(19).aplay(30).say(man2, "pose3", "f4", _("A business! We plant, we harvest, the middle man comes. Done."));
        at(23).aplay(10);
        at(24).aplay(30).say(man1, "pose7", "f6", _("Then why is the money always gone before the next harvest?"));
        at(27).aplay(10);
        at(28).aplay(30).say(man2, "pose1b", "f4", _("Money has legs, my friend. Nobody knows where it goes."));
        at(34).aplay(10);
        // Takes frames 35, 36 and 40. The host is posed at 36, the frame in which the view starts
        // to move towards him.
        script_side_move(35, _("Shall we find out?"));
        at(36).pose(man3, "pose4");
        at(42).aplay(30).say(man3, "pose2", "f2",
                             _("Welcome! I am the extension officer. I bring questions, not gifts."));
        at(43).face(man1, "f7");
        at(46).aplay(10).pose(man3, "taiki");
        at(47).aplay(30).say(man1, "pose2", "f8", _("Ask away. I have worked that field for years."));
        // The jump hangs on the last frame before the host leads up to his question, so neither
        // the question nor its buttons appear in the second season.
        at(49).aplay(10).pose(man1, "taiki").run([this] {
            // Whoever comes in the second season has just done the accounts.
            if (game().shuukai != 2) return;
            // The question's callback will not run on this route, so its value is set here, the
            // same as for "yes".
            game().einou_question = 1;
            go_to("jump_point");
        });
        at(50).aplay(30).say(man3, "pose1in", "f2",
                             _("Every business starts from its figures. So, my first question."));
        at(54).aplay(10);
        at(55).pose(man1, "pose4", "f2");
        script_question(55, _("Do you know what each crop earned you last year?"),
                        [this](bool yes) { game().einou_question = yes ? 1 : 0; });

        at(60, "yes").aplay(10).pose(man1, "pose2", "f2");
        at(61).aplay(30).say(man3, "pose6", "f2", _("Really? After the seed, the labour and everything else?"));
        at(62).face(man1, "f8");
        at(63).aplay(10).pose(man1, "taiki");
        at(64).aplay(30).say(man3, "pose1b", "f2", _("Most of us remember what came in, and forget what went out."));
        // Two routes meet here: the "yes" branch after its remarks, and the second season straight
        // from frame 49. Steps from here on must suit a player who has not been asked anything.
        at(68, "jump_point").aplay(10);
        at(69).aplay(30).say(man3, "pose2", "f2", _("Let us put your coins on the table and check."));
        at(73).aplay(10);
        at(74).pose(man1, "taiki", "f2");
        at(77).aplay(3);
        // Cuts away at frame 83, before the "no" label at 89.
        script_exit(82);

        at(89, "no").aplay(10).pose(man1, "pose7", "f6");
        at(90).aplay(30).say(man3, "pose1b", "f2", _("An honest answer! Few people know, until they write it down."));
        at(94).aplay(10);
        at(95).aplay(30).say(man3, "pose2", "f2", _("It is easier than you think. We will count it out in coins."));
        at(99).aplay(10);
        at(100).pose(man1, "taiki", "f2");
        at(103).aplay(3).face(man1, "f6").face(man3, "f6");
        script_exit(118);
    }

private:
    // Takes two frames, the music at `frame` and the cut at the next, so a caller at 118 leaves at
    // 119.
    void script_exit(int frame) {
        at(frame).music("taiki");
        at(frame + 1).run([this] { cut_to(SceneLabel::p1_8_1); });
    }
};

}  // namespace

void add_course_lead_in(SceneTable& table) {
    table.add<CourseLeadIn>(SceneLabel::p1_8_0m);
}

}  // namespace tefo
