/*
 * Scripts one scene as numbered frames on the timeline that LeadIn has begun. The constructor
 * first fills the offer board, which waits hidden below its place, then lays down the talk up to
 * the question at frame 57. The answer sends the play to "yes" at 62 or to "no" at 104. Both
 * branches raise the board, lower it through one helper and leave through another. The helpers
 * count on from the frame they are given, so a step moved in the constructor can run into theirs.
 */
#include "scenes/accounts/chapter.h"
#include "scenes/accounts/lead_in.h"

namespace tefo {
namespace {

/// At the seed company, whose salesman gives seed away in return for the harvest.
class CompanyLeadIn final : public LeadIn {
    // The board starts this far down and is sent back here, so y 0 is its raised place in both
    // branches.
    static constexpr double kLowered = 500;

    // A child of man_act, so it moves aside with the figures. The LeadIn base is complete before
    // this initialiser runs, so man_act exists by then.
    Node& panel = man_act.place("panel", {0, kLowered});

public:
    explicit CompanyLeadIn(const Place& where) : LeadIn{where, "seed-shop", "salesman"} {
        write_offer();
        at(5).music("p1");
        at(8).aplay(30).say(man1, "pose5", "f2", _("You are early, neighbour! Is it true about the free seed?"));
        at(10).aplay(10).pose(man1, "pose4tome");
        at(11).aplay(30).say(man2, "pose1b", "f4", _("Free is my favourite price. I have been here since dawn."));
        at(14).aplay(10).pose(man2, "taiki");
        at(15).aplay(30).say(man1, "pose6", "f2", _("Look at those packets. Such seed costs twice as much as ours."));
        at(20).aplay(10).pose(man1, "taiki");
        at(21).aplay(30).say(man2, "pose3", "f4", _("Then the onions will be twice as big. I have done the sum."));
        at(24).aplay(10).pose(man2, "taiki");
        at(25).aplay(30).say(man1, "pose7", "f6", _("But why would a company give it away?"));
        at(28).aplay(10);
        // Takes frames 30, 31 and 35, for the call, the move of the view and the hiding of the
        // bubble. The talk resumes at 37, clear of all three.
        script_side_move(30, _("Because we love farmers!"));
        at(31).pose(man3, "pose4", "f8");
        at(37).aplay(30).say(man1, "pose5", "f8", _("Good morning! I have come about your message."));
        at(39).aplay(10).pose(man3, "taiki");
        at(40).aplay(30).say(man3, "pose2", "f2", _("Our finest onion seed is yours, and you pay nothing."));
        at(41).face(man1, "f7");
        at(42).aplay(10).pose(man3, "taiki", "f7");
        at(43).aplay(30).say(man1, "pose2", "f8", _("Nothing at all? And where would I sell so many onions?"));
        at(46).aplay(10).pose(man1, "taiki");
        at(47).aplay(30).say(man3, "pose5", "f2", _("To us! We will fetch the harvest from your gate."));
        at(51).aplay(10);
        at(52).aplay(30).say(man3, "pose6", "f2", _("You need never set foot in the market again."));
        at(56).aplay(10).pose(man3, "taiki", "f7");
        at(57).pose(man1, "pose2", "f2");
        // No callback is given, so the answer is not recorded here and simply picks the branch.
        // The question takes frames 57, 59 and 60, short of "yes" at 62.
        script_question(57, _("Does that sound like a good deal?"));
        at(59).aplay(30).face(man1, "f2").face(man3, "f2");

        at(62, "yes").aplay(3).pose(man1, "pose4", "f2").pose(man3, "taiki");
        at(63).aplay(30).say(man3, "pose5", "f7", _("I knew you had a head for business!"));
        at(66).aplay(10).slide(panel, {.y = 0, .visible = true});
        at(67).aplay(30).say(man3, "pose5", "f7", _("Here is our agreement. The seed goes to you."));
        at(70).aplay(10);
        at(71).aplay(30).say(man3, "pose6", "f2", _("And the harvest comes to us, and to nobody else."));
        // Fills frames 76 to 87, so whatever follows has to start later, as the pose at 91 does.
        script_panel_down(76, _("The small print? Only a formality."), _("And what will you pay for a kilo?"),
                          _("A fair price, my friend. We will tell you on the day."));
        at(91).aplay(10).pose(man1, "taiki");
        at(92).aplay(3).face(man1, "f2").face(man3, "f2");
        // Its last frame is the stop at 101, which keeps this branch from running on into "no" at
        // 104.
        script_exit(96);

        at(104, "no").aplay(3).pose(man1, "pose4", "f2").pose(man3, "taiki");
        at(105).aplay(30).say(man3, "pose5", "f7", _("Careful, I see! Then let me show you how simple it is."));
        at(108).aplay(10).slide(panel, {.y = 0, .visible = true});
        at(109).aplay(30).say(man3, "pose6", "f2", _("Seed for you, onions for us. Not one tefo at risk."));
        script_panel_down(114, _("Besides, your neighbour has signed already."),
                          _("Well, it is fine seed. But I saw no price on that board."),
                          _("Leave prices to us. Your name is on the list!"));
        at(129).pose(man1, "taiki");
        at(130).aplay(3).face(man1, "f6").face(man3, "f6");
        script_exit(133);
    }

private:
    // Coordinates are those of man_act, before it moves 940 aside. The board at -300 then stands
    // at 640, with the host at 420 and the farmer at 1440.
    void write_offer() {
        // Between the salesman and the farmer, once the view has moved over.
        Node& board = panel.place("", {-300, 580});
        board.place<Picture>("", {}, "accounts/offer");
        const auto write = [&board](double top, const Words& words, Color color) {
            board.place<Text>("nm", {190, top}, Size{420, 124}, words,
                              TextStyle{.size = 44, .color = color, .align = Align::left});
        };
        // The lines start 136 apart and are 124 high, so 12 stay free between them: the first ends
        // at 174 and the second starts at 186.
        write(50, _("High-quality seed: free!"), palette::kDeepLeaf);
        write(186, _("The harvest: sold to us only"), palette::kInk);
        write(322, _("The price: set by us"), palette::kDeepTomato);
        panel.visible = false;
    }

    // Both branches lower the board here with their own three lines: the host's aside, the
    // farmer's doubt and the host's reply. Frames up to `frame` + 11 belong to it.
    void script_panel_down(int frame, const Words& aside, const Words& doubt, const Words& reply) {
        at(frame).aplay(10).pose(man3, "pose4").slide(panel, {.y = kLowered, .visible = false}, Easing::HIDE_DURATION);
        at(frame + 1).aplay(30).say(man3, "pose5", "f2", aside);
        at(frame + 6).aplay(10).pose(man3, "taiki");
        at(frame + 7).aplay(30).say(man1, "pose7", "f2", doubt);
        at(frame + 10).aplay(10);
        at(frame + 11).aplay(30).say(man3, "pose5", "f2", reply);
    }

    void script_exit(int frame) {
        at(frame).music("taiki");
        at(frame + 1).leave_for(SceneLabel::p1_9_0c, "w01_09_00");
        at(frame + 5).astop();
    }
};

}  // namespace

void add_company_lead_in(SceneTable& table) {
    // The class is local to this file, so the scene can be reached just through its label in the
    // table.
    table.add<CompanyLeadIn>(SceneLabel::p1_8_0c);
}

}  // namespace tefo
