#pragma once

#include "core/rules/crop_vote.h"
#include "scenes/planning/choice/table_scene.h"
#include "scenes/planning/choice/vote_parts.h"

namespace tefo {

/// The family votes on the four crops that it surveyed, card by card, and adopts two. Unless it agrees at once, two
/// cards tie, are talked over and are voted again. The aunt chairs. See core/rules/crop_vote.h for who votes how.
class Vote final : public TableScene {
public:
    explicit Vote(const Place& where);

private:
    void script_opening();
    void script_deal();
    void script_first_vote();
    void script_first_result();
    void script_discussion();
    void script_revote();
    void script_revote_result();
    void script_shortcut_result();
    void script_close();

    // The beats that the script repeats. Each begins a frame.
    Script talk(int frame, std::string_view pose, Words words);
    Script rest(int frame);
    void open_result(int frame, std::string_view label, Words words);
    Script reveal(int frame, int rank, Words pattern);
    Script reveal_adopted(int frame, int rank, Words pattern);
    Script pin_badge(int frame, int rank);
    Action listen() { return faces({"f4", "", "f8", "f4"}); }
    Action turn_tied(bool face_up);
    Script cheer(int frame);

    void init_game();
    void start_game();
    void await_pick(VoteRound round);
    void pick(int card, VoteRound round);
    void ask_about_card(std::string_view label);
    void put_vote(VoteRound round);
    void put_card_back();
    void leave();

    CropCard& ranked(int rank) const { return *cards_.at(card_of_local_rank(vote_, rank)); }
    bool all_voted() const;

    std::array<CropCard*, kVoteCards> cards_{};
    std::array<CardButton*, kVoteCards> card_buttons_{};
    VoteCaption& card_com_;
    VoteExplanation& ex_;
    StateButton& ok_btn_;
    HelpBoard& help_board_;
    HelpButton& help_btn_;
    Weak<Node> tougi_;

    CropVote vote_;
    PerCard counts_{};
    /// The card being voted, and the player's answer on it.
    int now_vote_ = 0;
    bool my_vote_ = false;
    /// How often the cards have been offered in the first vote.
    int card_ptr_ = 0;
};

}  // namespace tefo
