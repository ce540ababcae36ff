/*
 * Offers the routes as cards and plays a short script that lights the hinted ones. A press stops
 * that script, marks one card and reports its route; the cards stay open, so the player can still
 * change the choice.
 */
#include "scenes/opening/route/route_menu.h"

#include <array>

namespace tefo {

RouteMenu::RouteMenu(const Place& place, const std::vector<int>& hinted, const std::function<void(int)>& chosen)
    : Widget{place} {
    const std::array cards{
        &this->place<ChoiceCard>("btn042_1", {1156, 330}, "training", _("Join the training")),
        &this->place<ChoiceCard>("btn042_2", {1570, 330}, "project", _("Join the project")),
        &this->place<ChoiceCard>("btn042_3", {1156, 720}, "seed", _("Take the free seed")),
        &this->place<ChoiceCard>("btn042_4", {1570, 720}, "usual", _("Carry on as usual")),
    };
    int route_type = 0;
    for (ChoiceCard* card : cards) {
        // The routes are numbered 1 to 4 in the order of the array. The handler copies the array
        // because the local one is gone by the time of a press.
        card->on_click = [this, cards, card, chosen, route = ++route_type] {
            astop();
            for (ChoiceCard* other : cards) other->mark(other == card);
            chosen(route);
        };
    }
    alpha = 0;
    tween({.alpha = 1}, Easing::HIDE_DURATION);

    at(1).aplay(3);
    int frame = 5;
    at(frame).aplay(5);
    for (const int route : hinted) {
        // With routes 1 and 3 hinted, card 1 is lit from frame 5 to 7 and card 3 from 7 to 9,
        // where the script stops.
        ChoiceCard* card = cards.at(route - 1);
        at(frame).run([card] { card->light(true); });
        frame += 2;
        at(frame).run([card] { card->light(false); });
    }
    at(frame).astop();
}

}  // namespace tefo
