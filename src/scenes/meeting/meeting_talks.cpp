/*
 * Scripts the four talks around the business meeting and the step from there to the joint
 * training. Three are the farmer's homecoming on different routes: they share an opening in their
 * base class and then add their own frames. One of them leads to the meeting, the other two to
 * other scenes. The fourth follows the meeting and starts with a copy of the hall that slides off
 * the stage. That talk and the meeting scene itself both use go_on_to_training() to leave for the
 * training.
 */
#include "scenes/meeting/meeting_talks.h"

#include "core/rules/routes.h"
#include "scenes/meeting/chapter.h"
#include "scenes/meeting/partner_card.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// The farmer comes home with the day's news. Each route has its own talk after the same first nine frames.
class HomeWithNews : public Scene {
protected:
    // Runs before the constructor of the derived talk, so frames 1 to 9 are already scripted when
    // that one adds its own, the earliest at 11. question is spoken by man2, and news is the
    // answer of man.
    HomeWithNews(const Place& where, const Words& question, const Words& news) : Scene{where, kHomestead} {
        place_meter();
        at(1).aplay(30).pose(man2, "pose1").face(man, "f2");
        at(2).music("p7");
        at(4).aplay(3).pose(man, "in");
        at(7).aplay(30).pose(man, "pose4");
        at(8).aplay(10).say(man2, "pose5", "f6", question);
        at(9).aplay(30).say(man, "", "f8", news);
    }

    // Each talk at home calls this near its end and leaves eleven frames later: 54 and 65, 36 and
    // 47, 33 and 44.
    void both_talk(int frame) { at(frame).aplay(2).face(man, "f2").face(man2, "f2"); }

    // Declared below the constructor but set up before its body runs, so the script there can use
    // both figures. man2 is on the stage from the start, while man waits in the wings until frame
    // 4.
    Figure& man = place<Figure>("man", {700, 1000}, cast::kFarmer).in_the_wings();
    Figure& man2 = place<Figure>("man2", {1200, 1000}, cast::kPartner, Facing::left);
};

// The route with a meeting: it leaves for p1_9_1, the label of BusinessMeeting.
class BeforeTheMeeting final : public HomeWithNews {
public:
    explicit BeforeTheMeeting(const Place& where)
        : HomeWithNews{where, _("There you are! What did the officer give you?"),
                       _("Our own figures. I know now what each crop really earned.")} {
        at(12).aplay(10).pose(man2, "pose7");
        at(13).aplay(30).say(man, "pose6", "f2",
                             _("And tomorrow there is a business meeting in town. We are invited."));
        at(16).aplay(3).face(man, "f8").face(man2, "f2");
        at(17).pose(man2, "in");
        at(19).aplay(10);
        at(20).aplay(30).say(man2, "pose2", "f2", _("Us? At a business meeting?"));
        at(23).aplay(10).pose(man2, "taiki");
        at(24)
            .aplay(30)
            .face(man2, "f7")
            .say(man, "pose5", "f2", _("Suppliers, buyers, even the bank. All in one hall."));
        // A change of speaker takes two steps here: frame 28 moves man out of his speaking pose,
        // and frame 29 changes his face as man2 begins to talk.
        at(28).aplay(10).pose(man, "pose4tome");
        at(29).aplay(30).face(man, "f7").say(man2, "pose7", "f2", _("Why would such people want to talk to us?"));
        at(32).aplay(10);
        at(33).aplay(30).face(man2, "f7").say(man, "pose5", "f2", _("They need farmers as much as we need them."));
        at(39).aplay(10).pose(man, "pose4tome");
        at(40).aplay(30).face(man, "f7").say(man2, "pose5", "f2", _("Then we had better know what to ask."));
        at(43).aplay(10).pose(man2, "taiki", "f8");
        at(44).aplay(30).say(man, "pose6", "f2", _("What they offer, what it costs, and how to reach them later."));
        at(49).aplay(10).pose(man, "pose4tome");
        at(50).aplay(30).face(man, "f8").say(man2, "in", "f2", _("I will bring the notebook. You bring clean shoes!"));
        at(51).pose(man2, "pose7");
        at(53).aplay(10);
        both_talk(54);
        at(65).leave_for(SceneLabel::p1_9_1, "w01_09_01").music("taiki");
    }
};

// Leaves for p1_13_0n and not for the meeting. The meter is placed by the base class but does not
// run in this talk.
class BeforeTheAgreement final : public HomeWithNews {
public:
    explicit BeforeTheAgreement(const Place& where)
        : HomeWithNews{where, _("Back so soon? What did the project say?"),
                       _("It is all decided: we are to grow onions and tomatoes.")} {
        at(11).aplay(10).pose(man2, "pose7");
        at(12).aplay(30).say(man, "pose6", "f2", _("So is everyone else on their list."));
        at(14).aplay(10);
        at(15).aplay(30).say(man, "pose5", "f2", _("We only have to go to their meeting and agree."));
        at(19).aplay(3).pose(man, "pose4tome", "f8").face(man2, "f2");
        at(20).pose(man2, "in");
        at(22).aplay(10);
        at(23).aplay(30).say(man2, "pose2", "f2", _("Will we meet the buyers there? Or a seed supplier?"));
        at(26).aplay(10).pose(man2, "taiki");
        at(27).aplay(30).face(man2, "f7").say(man, "pose5", "f2", _("No need. The project knows all those people."));
        at(31).aplay(10).pose(man, "pose4tome");
        at(32).aplay(30).face(man, "f8").say(man2, "in", "f6", _("The project does. And we still do not."));
        at(33).pose(man2, "pose7");
        at(35).aplay(10);
        both_talk(36);
        at(47).leave_for(SceneLabel::p1_13_0n, "w01_13_00").music("taiki");
    }
};

class WithTheFreeSeed final : public HomeWithNews {
public:
    explicit WithTheFreeSeed(const Place& where)
        : HomeWithNews{where, _("Why the big smile? What have you got?"),
                       _("The best onion seed in the valley, and it cost us nothing!")} {
        at(12).aplay(10).pose(man2, "taiki");
        at(13).aplay(30).say(man, "pose6", "f2", _("The company will even come and fetch the harvest."));
        at(16).aplay(3).face(man, "f8").face(man2, "f2");
        at(17).say(man2, "pose6", "f6", _("At what price?"));
        at(20).pose(man2, "in", "f2");
        at(22).aplay(10);
        at(23).aplay(30).say(man, "pose4", "f2", _("A fair one, they said. We will hear it on the day."));
        at(27).aplay(10);
        at(28).aplay(30).say(man2, "pose5", "f2", _("Well, free is free. Let's get it into the ground!"));
        at(31).aplay(10).pose(man2, "taiki");
        both_talk(33);
        // No cue is set between this frame and 43, so the meter runs without a new line over it.
        // The other two talks at home do not run it.
        at(34).run_meter(9);
        at(43).aplay(10);
        at(44).leave_for(SceneLabel::p1_17_0c, "w01_17_00").music("taiki");
    }
};

/// Outside the hall, the officer asks what the meeting brought and invites the couple to the joint training.
class AfterTheMeeting final : public Scene {
    Figure& man2 = place<Figure>("man2", {480, 1000}, cast::kPartner);
    Figure& man = place<Figure>("man", {850, 1000}, cast::kFarmer);
    Figure& man3 = place<Figure>("man3", {1360, 1000}, "officer", Facing::left).in_the_wings();

public:
    explicit AfterTheMeeting(const Place& where) : Scene{where, "training-centre"} {
        place_meter();
        // Called once the figures and the meter are placed, so that the hall lies over them until
        // it slides off.
        slide_meeting_away();
        at(1).aplay(30).pose(man, "pose4tome");
        at(2).aplay(3).pose(man3, "in2").music("p7");
        at(5).aplay(10).face(man, "f2").face(man2, "f2");
        at(6).aplay(30).say(man3, "pose1b", "f2", _("Well? How was your first business meeting?"));
        at(9).aplay(10).pose(man3, "taiki").face(man, "f2");
        at(11).aplay(3).pose(man2, "in", "f2").face(man, "f2");
        at(12).pose(man, "in");
        at(14).aplay(10);
        at(15)
            .aplay(30)
            .face(man2, "f8")
            .say(man, "pose6", "f2", _("Three new numbers in my phone, and they called us partners!"));
        at(18).aplay(10).pose(man, "pose4tome");
        at(19)
            .aplay(30)
            .face(man, "f2")
            .face(man2, "f7")
            .say(man3, "pose5", "f2", _("That is what you are. So, what will you grow for them?"));
        at(22).aplay(10).pose(man3, "taiki");
        at(23)
            .aplay(30)
            .face(man2, "f2")
            .say(man, "pose5", "f2", _("Something that sells. But how do we find out what does?"));
        at(26).aplay(10).pose(man, "pose4tome");
        at(27).aplay(30).face(man, "f7").say(man2, "pose5", "f2",
                                             _("We have always chosen first and wondered afterwards."));
        at(31).aplay(10).pose(man2, "taiki");
        at(32)
            .aplay(30)
            .face(man2, "f1")
            .face(man, "f2")
            .say(man3, "pose1in", "f2", _("That is the subject of our joint training."));
        at(35).aplay(10).pose(man3, "taiki");
        at(36).aplay(30).face(man2, "f7").face(man3, "f4").say(man, "pose5", "f2", _("Joint? You mean both of us?"));
        at(40).aplay(10).pose(man, "pose4tome");
        at(41).aplay(30).say(man3, "pose6", "f2", _("Who does the work on your farm? Then yes, both of you."));
        at(44).aplay(10).face(man2, "f8").face(man, "f2");
        at(45).run_meter();
        at(53).aplay(10);
        at(54).aplay(30).say(man3, "pose5", "f2", _("Come in. I have six questions for you."));
        at(58).aplay(10);
        at(59).aplay(3).face(man, "f2").face(man2, "f2");
        at(69).music("taiki");
        // The next scene is chosen at frame 72 and not while the script is built, so the choice
        // rests on the game as it stands by then.
        at(72).run([this] { go_on_to_training(*this); });
    }

private:
    /// The hall as the player left it.
    void slide_meeting_away() {
        // Redrawn from game().business_meeting, not from the cards of the meeting scene.
        Picture& hall = place<Picture>("", {}, "backgrounds/meeting-hall");
        hall.covers = true;
        for (int number = 1; number <= kPartnerCount; ++number) {
            // Partner 1 is entry 0. If the entries begin 1, 0, 1, cards 1 and 3 show their visited
            // side and card 2 is blank.
            const bool met = game().business_meeting.at(number - 1) == 1;
            hall.place<PartnerCard>("", {}, number, false)
                .show(met ? PartnerCard::Side::visited : PartnerCard::Side::blank);
        }
        hall.place<PartnerCard>("", {}, PartnerCard::kOwn, false).show(PartnerCard::Side::face);
        // on_complete runs after this function has returned. Its capture of hall refers to the
        // picture itself and not to the local name, so it still holds then. The picture removes
        // itself once it is below the stage.
        hall.tween({.y = kStage.h}, Easing::SHOW_DURATION,
                   {.ease = Easing::easeOut, .delay = 100_ms, .on_complete = [&hall] { hall.remove(); }});
    }
};

}  // namespace

// The first three labels are the talks at home, one per route. BusinessMeeting cuts to p1_9_4 in
// the first season, or when einou_kenshuu is 1.
void add_meeting_talks(SceneTable& table) {
    table.add<BeforeTheMeeting>(SceneLabel::p1_9_0);
    table.add<BeforeTheAgreement>(SceneLabel::p1_9_0n);
    table.add<WithTheFreeSeed>(SceneLabel::p1_9_0c);
    table.add<AfterTheMeeting>(SceneLabel::p1_9_4);
}

// Shared by the last frames of AfterTheMeeting and BusinessMeeting. When joint_training_scene()
// picks p1_10_1, the quiz counts as skipped and is credited before cut_to() leaves the scene; any
// other label gets no credit here.
void go_on_to_training(Scene& from) {
    const SceneLabel next = joint_training_scene(from.game());
    if (next == SceneLabel::p1_10_1) credit_skipped_scene(from.core(), kQuizScene);
    from.cut_to(next);
}

}  // namespace tefo
