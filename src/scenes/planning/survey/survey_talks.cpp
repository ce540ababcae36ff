/*
 * Plays the two conversations around the market visit, with the same four family members on a
 * shared base scene. The first has an officer send them off and cuts to the street; the second
 * follows the street and lets each member speak, then leaves for the reports at home. Both scripts
 * are laid down in the constructors as numbered frames, so the outcome has to be settled in the
 * game before the second scene is built.
 */
#include "core/rules/survey.h"
#include "scenes/planning/chapter.h"
#include "scenes/planning/family.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// The four who survey, at the edge of the market.
class AtTheMarket : public Scene {
protected:
    /// The four stand `apart` from one another, from `left`; the first `facing_right` of them look to the right.
    AtTheMarket(const Place& where, double left, double apart, int facing_right)
        : Scene{where, "market"},
          man1g{place<Figure>("man1g", {left, 1020}, family_member(1, game()))},
          man2g{place<Figure>("man2g", {left + apart, 1030}, family_member(2, game()))},
          man2{place<Figure>("man2", {left + 2 * apart, 1020}, family_member(4, game()), facing(facing_right > 2))},
          man{place<Figure>("man", {left + 3 * apart, 1030}, family_member(3, game()), facing(facing_right > 3))} {
        place_meter();
    }

    // Gives all four the same face in one frame, ending whatever expressions the previous line
    // left.
    void all_talk(int frame) { at(frame).face(man, "f2").face(man2, "f2").face(man1g, "f2").face(man2g, "f2"); }

    // From left to right these are members 1, 2, 4 and 3. Their positions and their order here
    // differ from the family's numbering, so check the constructor before assigning a line.
    Figure& man1g;
    Figure& man2g;
    Figure& man2;
    Figure& man;

private:
    // Static, because the constructor calls it while the members are still being initialised. With
    // facing_right at 4 both right-hand figures look right, with 2 both look left; the first two
    // figures do not consult it.
    static Facing facing(bool right) { return right ? Facing::right : Facing::left; }
};

/// The officer sends the family off to the stalls.
class SurveyLeadIn final : public AtTheMarket {
    Figure& man3 = place<Figure>("man3", {1480, 1030}, "officer", Facing::left);

public:
    // The four stand at 220, 500, 780 and 1060, all looking right towards the officer at 1480.
    explicit SurveyLeadIn(const Place& where) : AtTheMarket{where, 220, 280, 4} {
        at(1)
            .aplay(30)
            .pose(man, "pose4")
            .pose(man2, "pose4")
            .pose(man1g, "pose7")
            .pose(man2g, "pose7")
            .face(man3, "f2");
        all_talk(1);
        at(3).aplay(3);
        at(5).face(man2, "f2").face(man2g, "f2");
        at(6).aplay(10).face(man, "f2").face(man1g, "f2");
        at(7).aplay(30).say(man3, "pose1in", "f2",
                            _("Today we buy nothing. Each of you picks one stall and asks questions."));
        all_talk(11);
        at(12).aplay(3).music("taiki");
        at(23).run([this] { cut_to(SceneLabel::p1_12_1); });
    }
};

/// The farmer's, the partner's, the aunt's and the uncle's line.
std::array<Words, 4> lines_after(SurveyOutcome outcome) {
    // Outcomes that return no lines inside the switch fall through to the set below it, which is
    // the one for wrong_aim. The order within each set is the order of speaking: members 3, 4, 2
    // and 1.
    switch (outcome) {
        case SurveyOutcome::learned_much:
            return {_("The traders told us so much, and all we did was ask!"),
                    _("The same crop fetches far more in the right month."),
                    _("And they know just what they want. I wrote it all down."),
                    _("Forty years I have walked past these stalls! Let us compare notes.")};
        case SurveyOutcome::asked_too_little:
            return {_("We chatted all morning, and my page is half empty."),
                    _("I know where the traders live. That will not sell a crop."),
                    _("The price, the quality, the best month: we needed all three."),
                    _("Half a page is better than none. Let us see what we have.")};
        case SurveyOutcome::wrong_aim: break;
    }
    return {_("We had made up our minds before we came, so we learned little."),
            _("People here were buying all around us, and we never asked what."),
            _("Next time we ask what this market wants, and choose afterwards."),
            _("Come, no long faces. Let us see what we found out.")};
}

/// Each of the four says what the survey brought.
class AfterSurvey final : public AtTheMarket {
public:
    // The four stand at 380, 720, 1060 and 1400, and the right-hand pair looks left, so that they
    // form a circle of talk.
    explicit AfterSurvey(const Place& where) : AtTheMarket{where, 380, 340, 2} {
        const SurveyOutcome outcome = survey_outcome(game().quiz_ans);
        const std::array<Words, 4> lines = lines_after(outcome);
        const bool glad = outcome == SurveyOutcome::learned_much;
        // Unless much was learned, the first three speakers share "pose8" and the face "f12" in
        // place of their own glad poses.
        const auto pose = [glad](std::string_view if_glad) { return glad ? if_glad : "pose8"; };
        const std::string_view face = glad ? "f2" : "f12";

        at(1).aplay(30).pose(man2, "pose4").pose(man2g, "pose4");
        at(2).aplay(3);
        all_talk(2);
        at(6).aplay(10);
        at(7).aplay(30).face(man2, "f7").face(man1g, "f7").face(man2g, "f3").say(man, pose("pose1b"), face, lines[0]);
        // The listeners change expression between two lines, before the next speaker begins.
        at(10).aplay(10).face(man1g, "f8").face(man2g, "f4");
        at(11).aplay(30).say(man2, pose("pose6"), face, lines[1]);
        at(14).aplay(10).face(man1g, "f8").face(man2g, "f4");
        at(15).aplay(30).face(man1g, "f3").say(man2g, pose("pose2"), face, lines[2]);
        at(18).aplay(10);
        // The last speaker keeps the same pose and face whatever the outcome; only the words
        // differ.
        at(19).aplay(30).say(man1g, "pose6", "f2", lines[3]);
        at(22).aplay(10);
        at(23).face(man2, "f7").face(man, "f7").face(man2g, "f3").music("taiki");
        // Returns the other three to rest, and all_talk then resets the faces in the same frame.
        at(24).pose(man, "taiki").pose(man2, "taiki").pose(man2g, "taiki");
        all_talk(24);
        at(25).run_meter();
        at(33).aplay(10);
        at(34).leave_for(SceneLabel::p1_12_3, "w01_13_00");
    }
};

}  // namespace

// These are the scenes before and after the market street, which is p1_12_1.
void add_survey_talks(SceneTable& table) {
    table.add<SurveyLeadIn>(SceneLabel::p1_12_0);
    table.add<AfterSurvey>(SceneLabel::p1_12_2);
}

}  // namespace tefo
