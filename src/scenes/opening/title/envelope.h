#pragma once

#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// The envelope on the title. At first it invites the player to read the letter, and nothing else can be pressed.
/// After that it rests among the buttons of its four panels: letter, coin page, ranking board and language menu.
class Envelope final : public Widget {
public:
    /// The middle of the foot of the coin pile, which opens the coin page.
    static constexpr Point kCoinPile{1000, 1006};

    explicit Envelope(const Place& place);

    /// A panel has been opened or closed by the player.
    std::function<void(bool open)> on_panel;
    Action on_letter_read;

private:
    void place_invitation();
    void place_idle_buttons();
    /// Shows the invitation, the idle buttons or, for null, neither.
    void rest_as(const Node* look);
    Action opens(std::string_view cue, std::string_view label);
    /// An empty sheet over a veil, in place of what the envelope showed.
    Node& open_sheet();
    void offer_close(std::string_view name, Point corner, Action closed);
    void close_panel(std::string_view cue, std::string_view label = "taiki2");
    void close_letter();
    void leave_language_menu(std::string_view cue);

    /// Takes the presses meant for the rest of the title.
    Node& osenai = place("osenai");
    Node& invitation_ = place("");
    Node& idle_ = place("");
    Node& panel_ = place("");
    Weak<Node> sheet_;
    Language bak_language_mode = Language::en;
};

}  // namespace tefo
