/*
 * Plays one of two conversations that lead into planning, one for a first season and one for a
 * return to training. Both lie on the same timeline: frames 1 to 48 and, from the label "in2",
 * frames 51 to 93. talk() and leave_at() write the same moves into each branch at different
 * frames, and both branches cut to the same scene.
 */
#include "core/rules/routes.h"
#include "scenes/planning/chapter.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// With the crops chosen the household wants to start digging, and the officer asks when they mean to sell.
class PlanLeadIn final : public Scene {
    Figure& man2 = place<Figure>("man2", {470, 1000}, cast::kPartner);
    Figure& man = place<Figure>("man", {860, 1000}, cast::kFarmer);
    Figure& man3 = place<Figure>("man3", {1340, 1000}, "officer", Facing::left).in_the_wings();

public:
    explicit PlanLeadIn(const Place& where) : Scene{where, kHomestead} {
        place_meter();
        at(1).aplay(3).pose(man, "pose1in").pose(man2, "pose7");
        // The choice is made on the first frame, before a word is spoken; without the jump the
        // timeline simply runs on into the first conversation.
        at(1).jump_if([this] { return resumes_training(game()); }, "in2");
        at(2).aplay(30).music("p7");
        at(3).aplay(3);
        at(6).aplay(30);
        talk(7, {_("We have our two crops. Shall we start digging tomorrow?"),
                 _("Wait. The traders told us in which month the price is best."),
                 _("Then that is the month to harvest. But when do we plant?"),
                 _("How long does each crop take? Count back from the month you want to sell.")});
        at(31).aplay(10).pose(man3, "taiki");
        at(32)
            .aplay(30)
            .face(man2, "f6")
            .say(man, "pose1_7", "f6", _("So we plan backwards! Let's put every task on a calendar."));
        at(35).aplay(3).face(man2, "f6").face(man, "f6").face(man3, "f2");
        // The cut falls on frame 48, so this branch never runs on into the second one at 51.
        leave_at(45);

        at(51, "in2").aplay(3);
        at(52).aplay(30).music("p7");
        at(53).aplay(3);
        at(55).aplay(30);
        talk(56, {_("A new season. I kept our calendar, mud stains and all."),
                  _("Good. First the month of the best price, then we count back."),
                  _("And we agree who does what, before the work piles up."),
                  _("You hardly need me now. Will you show me your plan?")});
        at(80).aplay(3).face(man, "f2").face(man2, "f2").face(man3, "f2");
        leave_at(90);
    }

private:
    // Lays out one conversation relative to its first frame. The last step falls 19 frames later,
    // so talk(7) reaches frame 26 and talk(56) frame 75; whatever follows must start after that.
    void talk(int first, const std::array<Words, 4>& lines) {
        // Speaks the first and third lines; the farmer has the second, and the officer, who comes
        // in at first + 14, the last.
        Figure& companion = man2.or_else(man);
        at(first).aplay(30).pose(man2, "pose5", "f6").face(man, "f8").say(companion, lines[0]);
        at(first + 4).aplay(10).pose(man2, "pose7");
        at(first + 5).aplay(30).face(man2, "f8").say(man, "pose1_5", "f2", lines[1]);
        at(first + 9).aplay(10).pose(man, "pose1");
        at(first + 10).aplay(30).pose(man2, "pose6", "f6").face(man, "f8").say(companion, lines[2]);
        at(first + 14).aplay(3).pose(man2, "taiki").pose(man3, "in");
        at(first + 17).pose(man, "pose1in", "f2").face(man2, "f8");
        at(first + 18).aplay(10).pose(man3, "pose6");
        at(first + 19).aplay(30).face(man, "f2").face(man2, "f7").say(man3, "", "f2", lines[3]);
    }

    // The music changes three frames ahead of the cut, so the frame given here is not the one that
    // leaves: 90 cuts at 93.
    void leave_at(int frame) {
        at(frame).music("taiki");
        at(frame + 3).run([this] { cut_to(SceneLabel::p1_14_1); });
    }
};

}  // namespace

void add_plan_lead_in(SceneTable& table) {
    table.add<PlanLeadIn>(SceneLabel::p1_14_0);
}

}  // namespace tefo
