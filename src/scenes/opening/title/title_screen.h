#pragma once

#include <vector>

#include "scenes/opening/title/envelope.h"
#include "scenes/opening/title/house.h"
#include "scenes/opening/title/slot_menu.h"
#include "ui/figure.h"
#include "ui/help.h"
#include "ui/scene.h"

namespace tefo {

/// The first screen: the logo, the four farmers and the two houses, which start or continue a game. On its first
/// showing the houses wait until the letter in the envelope has been read.
class TitleScreen final : public Scene {
public:
    explicit TitleScreen(const Place& where);

private:
    void place_logo();
    void place_farmers();
    void greet();
    void drop_coin();
    void choose(House& house);
    void start_new_game();
    /// Once each, over all else but the help button.
    void show_file_notices();

    House& house_view = place<House>("house_view", {380, 912}, "new-game", _("New game"));
    House& house_view2 = place<House>("house_view2", {1540, 912}, "continue", _("Continue"));
    Node& pile_ground_ = place("");
    Node& coinArea = place("coinArea");
    Node& pile_front_ = place("");
    StateButton& ok_btn = place<StateButton>("ok_btn", {1842, 978}, ButtonLook{_("OK"), {124, 124}});
    Envelope& futo = place<Envelope>("futo");
    SlotMenu& fileMN = place<SlotMenu>("fileMN");
    HelpBoard& help_board = place<HelpBoard>("help_board");
    /// A little left of where the other scenes have it, to leave the language and ranking buttons their width.
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner - Point{26, 0}, help_board);
    std::vector<Figure*> farmers_;
    Weak<Node> notices_;
    bool drop_coin_f = false;
};

}  // namespace tefo
