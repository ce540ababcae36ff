/*
 * Runs the family's vote on four crop cards. After the deal, each card goes through the same loop:
 * await_pick() opens the cards, pick() takes one, ask_about_card() gets the player's answer, and
 * put_vote() turns it into a ballot. When all cards are done, the timeline goes to kekka3 if the
 * vote has its shortcut, or to kekka1, a discussion and a second vote on the two tied cards. Both
 * ways meet at next_v1. The votef flags of the cards tell which are still to be voted on.
 */
#include "scenes/planning/choice/vote.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/rules/routes.h"
#include "platform/log.h"
#include "scenes/planning/chapter.h"
#include "ui/crops.h"

namespace tefo {
namespace {

constexpr std::array<double, kVoteCards> kCardColumns{415, 745, 1075, 1405};
constexpr Point kCaption{910, 1004};
/// The card in question stands out from the others.
constexpr double kPickedScale = 1.08;
constexpr double kPickedLift = 16;
/// The local ranks that tie when the family does not agree at once.
constexpr std::array kTied{2, 3};

}  // namespace

Vote::Vote(const Place& where)
    : TableScene{where, "family-room", "uncle", "aunt"},
      card_com_{place<VoteCaption>("card_com", kCaption)},
      ex_{place<VoteExplanation>("ex", {0, kStage.h})},
      ok_btn_{place<StateButton>("ok_btn", VoteExplanation::kButton, button::ok())},
      help_board_{place<HelpBoard>("help_board")},
      help_btn_{place<HelpButton>("help_btn", HelpButton::kCorner, help_board_)} {
    for (int card = 0; card < kVoteCards; ++card) {
        const Point spot{kCardColumns.at(card), kCardRow};
        cards_.at(card) = &place<CropCard>(fmt::format("crop{}", card + 1), spot);
        cards_.at(card)->turn(false);
        card_buttons_.at(card) = &place<CardButton>(fmt::format("crop_{}_btn", card + 1), spot, *cards_.at(card));
    }
    add_vote_help(help_board_);
    script_opening();
    script_deal();
    script_first_vote();
    script_first_result();
    script_discussion();
    script_revote();
    script_revote_result();
    script_shortcut_result();
    script_close();
}

void Vote::script_opening() {
    at(1).aplay(10).set(ex_, {.alpha = 0, .visible = false});
    at(4).aplay(3).music("p8");
    // Gives the cards their crops before they turn up one by one on frames 9 to 12.
    at(8).run([this] { init_game(); }).sound("p50");
    for (int card = 0; card < kVoteCards; ++card) at(9 + card).run([this, card] { cards_.at(card)->turn(true); });
    at(13).aplay(10);
    talk(14, "pose6", _("We have all been to the market. Here are the four crops we asked about.")).run(listen());
    at(15).say(man2, "pose5", "f2", _("We have land for only two. Let us vote: every hand counts the same."));
    at(17).aplay(10).pose(man2, "taiki");
    at(18).slide(ex_, {.y = 0, .alpha = 1, .visible = true});
    at(20).aplay(5);
    at(21).aplay(10).offer(ok_btn_, "p1", "in").sound("p40");
    at(23).astop();
}

void Vote::script_deal() {
    at(25, "in").aplay(3).send(help_btn_, "on");
    at(25).slide(ex_, {.y = kStage.h, .alpha = 0, .visible = false}, Easing::HIDE_DURATION);
    at(26).send(ok_btn_, "off");
    at(29).music("p12");
    at(31).aplay(3).sound("p50");
    for (int card = 0; card < kVoteCards; ++card) at(31 + card).run([this, card] { cards_.at(card)->turn(false); });
    at(36).sound("p52");
    at(39).astop().run([this] {
        std::array<Point, kVoteCards> places;
        // Notes where the cards lie and hands those places to the animation. The cards stay hidden
        // until start_game() shows them again at s_play0.
        std::ranges::transform(cards_, places.begin(), &Node::position);
        for (CropCard* card : cards_) card->visible = false;
        place<DealAnimation>("", {}, places, [this] { go_to("s_play0"); });
    });
    at(40, "s_play0").aplay(3).run([this] { start_game(); }).sound("p51");
    at(44).run(all_faces("f2"));
}

void Vote::script_first_vote() {
    at(45, "s_play1").aplay(3);
    // The counter picks the words: at 0 the player gets the opening line, and on later turns
    // through s_play1 the other.
    at(47).run([this] {
        card_com_.show(card_ptr_++ == 0 ? _("Press a card to vote on that crop.") : _("Press the next card."));
    });
    at(48).astop().run([this] { await_pick(VoteRound::first); });
    at(50, "hantei1").aplay(10);
    at(51).run([this] { ask_about_card("panel_up1"); });
    at(56).astop();
    // Goes before raise_hands(), so that the panels already have their answers when they come up.
    at(58, "panel_up1").aplay(3).run([this] { put_vote(VoteRound::first); });
    at(59).aplay(10).run(raise_hands());
    at(62).aplay(10).face(man2, "f3");
    at(63).face(man2, "f7");
    at(64).aplay(15).run(all_faces("f2"));
    at(65).aplay(10).run(lower_hands());
    at(67).run([this] { put_card_back(); });
    // Goes back to s_play1 while a card lacks its vote. With all four done, shortcut_f leads to
    // kekka3 and otherwise the way is kekka1.
    at(68).run([this] { go_to(!all_voted() ? "s_play1" : vote_.shortcut_f ? "kekka3" : "kekka1"); });
}

// Settles only the two ends: rank 1 is adopted and rank 4 dropped, while 2 and 3 are left for the
// discussion.
void Vote::script_first_result() {
    open_result(69, "kekka1", _("Every card has had its vote. Let us count the hands."));
    reveal_adopted(76, 1, _("{0}: {1} of 4 say yes. That is our first crop!"));
    pin_badge(79, 1);
    at(83).aplay(10);
    reveal(84, 4, _("{0}: {1} of 4 in favour. We leave that one this season.")).run(sound_after(kSoon, "p79"));
    at(87).aplay(10).run([this] { ranked(4).drop(); }).pose(man2, "taiki").sound("p68");
    at(90).jump("kekka1_tougi");
}

void Vote::script_discussion() {
    at(91, "kekka1_tougi").aplay(3).run(faces({"f2", "", "f2", "f2"}));
    // The tied cards flash, up at 93 and 95 and down at 94 and 96. From 97 they stay up until 117.
    at(93).aplay(10).run(turn_tied(true)).face(man2, "f2").sound("p57");
    at(94).run(turn_tied(false));
    at(95).run(turn_tied(true)).sound("p57");
    at(96).run(turn_tied(false));
    talk(97, "pose6", _("Two against two on both of these! Let us talk it over.")).run(turn_tied(true)).sound("p57");
    at(98)
        .pose(man2, "taiki")
        .say(man1, "pose5", "f2", _("A high price is not everything. What is left once the costs are paid?"));
    at(99).pose(man1, "taiki").say(man4, "pose5", "f2", _("And can we grow it well, and sell all of it here?"));
    at(100).aplay(10).pose(man4, "taiki").face(man2, "f3");
    at(101).face(man2, "f7");
    at(102).face(man2, "f2");
    at(103).run(all_pose("in")).run(faces({"f4", "f2", "f8", "f4"}));
    at(104).pose(man2, "ura").pose(man3, "ura").run(faces({"f4", "", "", "f4"})).sound("p54");
    at(104).run([this] { tougi_ = place<Discussion>("tougi"); });
    at(111).run([this] { tougi_->remove(); }).run(all_pose("in")).run(all_faces("f2"));
    talk(112, "pose6", _("Everyone has been heard. Now we vote again on these two."))
        .run(listen())
        .run(sound_after(kSoon, "p60"));
    rest(115);
    // Opens just the tied two again. Clearing votef makes all_voted() false and lets await_pick()
    // offer them, while ranks 1 and 4 keep theirs and stay out. Without this, s_play2 would have
    // no card to press.
    at(117).run(turn_tied(false)).sound("p51").run([this] {
        for (const int rank : kTied) {
            ranked(rank).votef = false;
            ranked(rank).crop_ura.write_count({});
            ranked(rank).crop_ura.go_to("on3");
        }
    });
}

void Vote::script_revote() {
    at(118, "s_play2").aplay(3);
    at(119).run([this] { card_com_.show(_("Press the next card.")); });
    at(120).astop().run([this] { await_pick(VoteRound::revote); });
    at(122, "hantei2").aplay(10);
    at(123).run([this] { ask_about_card("panel_up2"); });
    at(129).astop();
    at(131, "panel_up2").aplay(3).run([this] { put_vote(VoteRound::revote); });
    at(132).aplay(10).run(raise_hands());
    at(135).aplay(10).face(man2, "f3");
    at(136).face(man2, "f7");
    at(137).run(lower_hands()).run(all_faces("f2"));
    at(139).run([this] { put_card_back(); });
    at(140).run([this] { go_to(all_voted() ? "kekka2" : "s_play2"); });
}

// Adopts rank 2 and drops rank 3 on one frame. The jump at the end passes over frames 171 to 202,
// which belong to the result without a tie.
void Vote::script_revote_result() {
    open_result(141, "kekka2", _("Talking helped. This time there is no tie."));
    reveal_adopted(148, 2, _("{0}: {1} of 4 say yes. That is our second crop!")).run([this] { ranked(3).drop(); });
    pin_badge(151, 2);
    at(153).jump("kekka2jp");
    at(158, "kekka2jp");
    talk(160, "pose6", _("We asked the market, and we chose together. These crops belong to us all!"))
        .run(sound_after(kSoon, "p60"));
    at(163).aplay(10);
    at(164).music("taiki");
    cheer(165).music("p9");
    at(169).aplay(10);
    at(170).jump("next_v1");
}

// Needs no second vote: ranks 1 and 2 are adopted one after the other, then 3 and 4 are dropped
// together before cheer() moves the winners.
void Vote::script_shortcut_result() {
    open_result(171, "kekka3", _("Not one tie! Let us count the hands."));
    reveal_adopted(178, 1, _("{0}: {1} of 4 say yes. That is our first crop!"));
    pin_badge(181, 1);
    at(184).aplay(10);
    reveal_adopted(185, 2, _("{0}: {1} of 4 say yes. That is our second crop!"));
    pin_badge(188, 2);
    at(190).sound("p68");
    talk(192, "pose6", _("Choosing is quick when we have all heard the market. These are our crops!"))
        .run([this] { ranked(3).drop(); })
        .run([this] { ranked(4).drop(); })
        .run(sound_after(kSoon, "p60"));
    at(195).aplay(10);
    cheer(197).music("taiki").run([this] { after(kSoon, [this] { music("p9"); }); });
    at(201).aplay(10);
    at(202).jump("next_v1");
}

void Vote::script_close() {
    at(203, "next_v1").aplay(3).send(help_btn_, "off").send(help_board_, "off");
    at(204).aplay(10).run(all_pose("taiki"));
    at(205).run_meter();
    at(213).aplay(10);
    at(214).run([this] { leave(); });
    at(219).astop();
}

Script Vote::talk(int frame, std::string_view pose, Words words) {
    return at(frame).aplay(30).say(man2, pose, "f2", std::move(words));
}

Script Vote::rest(int frame) {
    return at(frame).aplay(10).pose(man2, "taiki").run(all_faces("f2"));
}

// Takes up the frames from the given one to five after it: with 69, the faces change at 70, the
// words come at 71 and everyone rests at 74.
void Vote::open_result(int frame, std::string_view label, Words words) {
    at(frame, label).aplay(3);
    at(frame + 1).run(faces({"f2", "", "f2", "f2"}));
    talk(frame + 2, "pose5", std::move(words)).run(sound_after(kSoon, "p60"));
    rest(frame + 5);
}

Script Vote::reveal(int frame, int rank, Words pattern) {
    // Put together when the frame plays, because ranks and counts are not known while the script
    // is being written. The rank is first turned into a card number; the crop's name then fills
    // the first gap in the pattern and the count of yes hands the second.
    const auto announce = [this, rank, pattern = std::move(pattern)] {
        const int card = card_of_local_rank(vote_, rank);
        cards_.at(card)->turn(true);
        say(man2, filled(pattern, crop_name(vote_.vegetable.at(card)).str(), counts_.at(card)));
    };
    return at(frame).aplay(30).pose(man2, "pose6", "f2").run(listen()).run(announce).sound("p51");
}

Script Vote::reveal_adopted(int frame, int rank, Words pattern) {
    return reveal(frame, rank, std::move(pattern)).run(sound_after(kSoon, "p78")).run(sound_after(kLate, "p55"));
}

Script Vote::pin_badge(int frame, int rank) {
    return rest(frame).run([this, rank] { ranked(rank).adopt_crop(); }).sound("p51");
}

Action Vote::turn_tied(bool face_up) {
    return [this, face_up] {
        for (const int rank : kTied) ranked(rank).turn(face_up);
    };
}

// Brings the two adopted cards together without letting them cross: with rank 1 at 1405 and rank 2
// at 415, rank 2 goes to 745 and rank 1 to 1075. The frame is handed back so that each caller can
// add its own music.
Script Vote::cheer(int frame) {
    const auto bring_together = [this] {
        const bool in_order = ranked(1).x < ranked(2).x;
        ranked(in_order ? 1 : 2).slide({.x = kCardColumns[1]});
        ranked(in_order ? 2 : 1).slide({.x = kCardColumns[2]});
    };
    at(frame).aplay(30).run(all_pose("pose9")).run(all_faces("f2")).run(bring_together);
    return at(frame).run(sound_after(kLate, "p55"));
}

void Vote::init_game() {
    for (int card = 0; card < kVoteCards; ++card) cards_.at(card)->show_crop(game().shop_vegetable.at(card));
}

void Vote::start_game() {
    // Has to come before start_vote(), which is given core().skills.
    core().calc_tefo_skill(false);
    vote_ = start_vote(game(), data(), core().skills, random());
    // The crops go into the game here, before a card has been pressed. In this scene the player's
    // votes then touch the score in root_check, not this choice. The copy does not check sizes, so
    // use_vegetable must have room for all of u_vegetable.
    std::ranges::copy(vote_.u_vegetable, game().use_vegetable.begin());
    log::trace(fmt::format("use_vegetable = {}", fmt::join(game().use_vegetable, ",")));
    for (int card = 0; card < kVoteCards; ++card) {
        cards_.at(card)->visible = true;
        // From now on a card number means the same crop in cards_, counts_ and vote_.vegetable.
        cards_.at(card)->show_crop(vote_.vegetable.at(card));
        cards_.at(card)->crop_ura.name_crop(vote_.vegetable.at(card));
    }
}

void Vote::await_pick(VoteRound round) {
    sound("p45");
    for (int card = 0; card < kVoteCards; ++card) {
        // A card that has had its vote gets neither a highlight nor a handler, so it cannot be
        // picked twice in one round.
        if (cards_.at(card)->votef) continue;
        cards_.at(card)->crop_ura.highlight(true);
        card_buttons_.at(card)->on_click = [this, card, round] { pick(card, round); };
    }
}

// Takes card and round by value for a reason: the first loop clears all the handlers, including
// the one that made this call, and its captures go with it.
void Vote::pick(int card, VoteRound round) {
    for (CardButton* button : card_buttons_) button->on_click = {};
    for (CropCard* other : cards_) other->crop_ura.highlight(false);
    now_vote_ = card;
    CropCard& picked = *cards_.at(card);
    // Marked at the pick and not at the vote, so that all_voted() already counts this card when
    // the round ends.
    picked.votef = true;
    // Raises the card to 796 - 16 = 780 and enlarges it; put_card_back() undoes both.
    picked.set({.y = kCardRow - kPickedLift, .scale = kPickedScale});
    picked.turn(true);
    picked.crop_ura.go_to("on2");
    card_com_.visible = false;
    sound("p51");
    go_to(round == VoteRound::first ? "hantei1" : "hantei2");
}

void Vote::ask_about_card(std::string_view label) {
    card_com_.show(_("Is this one of the two best crops for your farm?"));
    ask([this, label](bool yes) {
        // Stored before the jump, because the first frame at the label calls put_vote(), which
        // reads it.
        my_vote_ = yes;
        card_com_.visible = false;
        go_to(label);
    });
}

// Settles one card: the player's answer becomes a ballot of four, which goes to the panels, and
// its count is kept for reveal(). This happens four times in the first round and twice more in a
// second vote, and the cost is taken for each ballot that is marked as missed.
void Vote::put_vote(VoteRound round) {
    const Ballot ballot = cast_vote(vote_, round, now_vote_, my_vote_);
    for (std::size_t seat = 0; seat < panels.size(); ++seat) panels.at(seat)->set_answer(ballot.yes.at(seat));
    counts_.at(now_vote_) = ballot.count();
    cards_.at(now_vote_)->crop_ura.write_count(std::to_string(ballot.count()));
    if (!ballot.missed) return;
    game().root_check()[kCropSelectionScene] -= kMissedVoteCost;
    log::trace("miss !!");
}

void Vote::put_card_back() {
    cards_.at(now_vote_)->set({.y = kCardRow, .scale = 1});
    cards_.at(now_vote_)->turn(false);
}

// The game's state alone decides the way out, p1_14_0 or straight to p1_6_0. In the second case
// the credit is booked first, to fall due after 30 thirtieths, which is one second.
void Vote::leave() {
    if (!skips_training(game())) return leave_for(SceneLabel::p1_14_0, "w01_14_00");
    // The training that is skipped still gives its points, at the moment of the jump.
    after(thirtieths(30), [this] { credit_skipped_scene(core(), kTrainingScene); });
    leave_for(SceneLabel::p1_6_0, "w01_06_00");
}

bool Vote::all_voted() const {
    return std::ranges::all_of(cards_, &CropCard::votef);
}

void add_vote(SceneTable& table) {
    table.add<Vote>(SceneLabel::p1_13_0);
}

}  // namespace tefo
