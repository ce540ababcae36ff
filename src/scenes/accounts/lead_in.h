#pragma once

#include "ui/scene.h"

namespace tefo {

/// What the three season lead-ins share. Each draws back from the emblem on the wall of its room, where the farmer
/// chats with the neighbour; then the view moves left to the host, who ends by putting a yes-or-no question.
class LeadIn : public Scene {
protected:
    /// `room` is a file of `art/backgrounds/`, and `host` a figure.
    LeadIn(const Place& where, std::string_view room, std::string_view host);

    /// The host calls out at `frame`, still unseen, and the view moves over at the next.
    void script_side_move(int frame, const Words& call);
    /// The question stays up from `frame` until it is answered. The answers come two frames on, and lead to the labels
    /// "yes" and "no".
    void script_question(int frame, const Words& question, std::function<void(bool)> answered = {});

    Node& bg = place("bg");
    Node& man_act = place("man_act");
    /// The farmer, the neighbour and the host.
    Figure& man1 = man_act.place<Figure>("man1", {500, 1000}, cast::kFarmer);
    Figure& man2 = man_act.place<Figure>("man2", {1200, 1000}, "neighbour", Facing::left);
    Figure& man3;

private:
    StateButton& yes_btn = place<StateButton>("tomei_btn_yes", {770, 900}, button::yes(), "yes_btn");
    StateButton& no_btn = place<StateButton>("tomei_btn_no", {1100, 900}, button::no(), "no_btn");
};

}  // namespace tefo
