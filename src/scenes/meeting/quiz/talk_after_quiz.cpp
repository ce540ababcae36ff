/*
 * Plays the couple's talk at home as one timeline that serves two seasons. The first frame sends a
 * resumed training straight to the short talk at "in3". Otherwise the couple talk, and unless the
 * partner question was answered right the player is asked again; answer stores the reply in
 * wife_join and moves the timeline on. Both replies rejoin at "return_f" for the closing talk.
 * Either season's talk runs the meter and then leaves for the same scene.
 */
#include "core/rules/quiz.h"
#include "core/rules/routes.h"
#include "scenes/meeting/chapter.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// What the partner wonders about the household's first crop.
Words first_crop_line(int vegeNo) {
    switch (vegeNo) {
        case kPassionFruit: return _("We wait months for our passion fruit. Who pays best for it?");
        case kPotato: return _("We sell our potatoes when everyone else does. Is there a better month?");
        case kCabbage: return _("Do the traders want big cabbages or small ones? We never asked.");
        case kCarrot: return _("Would our carrots fetch more if we washed and sorted them?");
        case kTomato: return _("Half our tomatoes went soft waiting for a buyer. Who wants them, and when?");
        case kFrenchBean: return _("We pick French beans all day. Does anyone in town eat them?");
        case kCowpea: return _("We have always grown cowpeas. Is that really what people want to buy?");
        case kBulbOnion: return _("Onions keep well. Should we have waited for a better price?");
        case kKale: return _("Every farm in the valley grows kale. What is the market short of?");
        // The coffee line also serves a number with no case of its own, so the talk always has
        // words here.
        default: return _("Coffee pays us once a year. What could we sell in between?");
    }
}

/// Home from the training, the couple resolve to visit the market. A farmer who said no to the partner's taking part
/// is asked once more.
class TalkAfterQuiz final : public Scene {
    Figure& man = place<Figure>("man", {640, 1000}, cast::kFarmer);
    Figure& man2 = place<Figure>("man2", {1280, 1000}, cast::kPartner, Facing::left);
    StateButton& yes_btn = place<StateButton>("yes_btn", {960, 810}, button::yes());
    StateButton& no_btn = place<StateButton>("no_btn", {960, 950}, button::no());
    // Must stay below man and man2: members are initialised in the order they are declared, and
    // this one is made from both.
    Figure& companion = man2.or_else(man);

public:
    explicit TalkAfterQuiz(const Place& where) : Scene{where, kHomestead} {
        place_meter();
        at(1).aplay(10).pose(man, "pose4tome", "f2").pose(man2, "taiki", "f2");
        at(1).jump_if([this] { return resumes_training(game()); }, "in3");
        at(2).music("p7");
        at(4).aplay(30).pose(man2, "pose7", "f6").face(man, "f8");
        at(4).say(companion, _("So we ask first and plant afterwards. We always did it the other way round!"));
        // A right answer passes over the question, frames 6 to 24, and leaves wife_join as it was.
        at(5).aplay(10).jump_if([this] { return answered_right(game().quiz_ans, kPartnerQuestion); }, "return_f");
        script_question();
        script_closing_talk();
        script_second_season();
    }

private:
    void script_question() {
        at(6, "fem").pose(man, "pose6", "f8").pose(man2, "in", "f2");
        // The timeline stops here until a button is pressed, and answer then sends it to frame 10
        // or 20. Without the stop it would run on into the yes branch with no reply given.
        at(8).astop().sound("p26").remark(companion, _("It is my farm too. Will you take me along to the market?"));
        at(8).offer(yes_btn, [this] { answer(true); }).offer(no_btn, [this] { answer(false); });

        at(10, "clc_yes").aplay(10).pose(man, "taiki", "f2").pose(man2, "in", "f1");
        // answer has left the pressed button at "over". It stays so for two frames of a third of a
        // second, then goes off as the partner replies.
        at(12).aplay(30).send(yes_btn, "off");
        at(12)
            .pose(man2, "pose5", "f2")
            .say(companion, _("Good! You ask the questions, and I will write down the prices."));
        at(13).aplay(10).pose(man2, "taiki");
        // Without this jump a yes would play on into "clc_no" at frame 20.
        at(14).jump("return_f");

        at(20, "clc_no").aplay(10).pose(man, "taiki", "f2").pose(man2, "in", "f11");
        at(22).aplay(30).send(no_btn, "off");
        at(22)
            .pose(man2, "pose8", "f12")
            .say(companion, _("Then I stay at home. It is hard to work for a plan I never heard."));
        at(23).aplay(10).pose(man2, "taiki");
        at(24).jump("return_f");
    }

    void answer(bool yes) {
        sound("p4");
        hush();
        game().wife_join = yes ? 1 : 0;
        yes_btn.go_to(yes ? "over" : "off");
        no_btn.go_to(yes ? "off" : "over");
        go_to(yes ? "clc_yes" : "clc_no");
    }

    void script_closing_talk() {
        // Reached from frame 5, 14 or 24, with man2 in "pose7" or "taiki", so this frame sets the
        // pose and the rate anew.
        at(30, "return_f").aplay(30).pose(man2, "pose5", "f8").say(companion, first_crop_line(game().use_vegetable[0]));
        at(31).aplay(10).pose(man2, "pose7");
        at(32).aplay(30).say(man, "pose7", "f6", _("Only the traders can tell us. Tomorrow is market day!"));
        at(33).aplay(10).face(man, "f2").face(man2, "f2");
        at(35).run_meter();
        at(43).aplay(10);
        // Ends the first season's part. Running on would bring frame 50, the talk of the second
        // season.
        at(44).leave_for(SceneLabel::p1_12_0, "w01_12_00");
    }

    void script_second_season() {
        at(50, "in3").aplay(10).pose(man, "pose4tome", "f1").pose(man2, "taiki", "f1");
        // The jump from frame 1 passed over the music at frame 2, so this part starts it for
        // itself.
        at(51).music("p7");
        at(53).aplay(30).pose(man2, "pose5", "f8").face(man, "f2");
        at(53).say(companion, _("We still have last season’s notes. Do we need another market survey?"));
        at(54).aplay(10).pose(man2, "taiki");
        at(55).aplay(30).face(man2, "f8");
        at(55).say(man, "pose7", "f6", _("Prices move, and so do buyers. We ask again every season."));
        at(56).aplay(10).pose(man, "pose4tome", "f2").pose(man2, "taiki", "f2");
        at(58).run_meter();
        at(66).aplay(10);
        at(67).music("taiki").leave_for(SceneLabel::p1_12_0, "w01_12_00");
    }
};

}  // namespace

void add_talk_after_quiz(SceneTable& table) {
    table.add<TalkAfterQuiz>(SceneLabel::p1_10_1);
}

}  // namespace tefo
