#pragma once

#include <vector>

#include "scenes/opening/banner.h"
#include "scenes/opening/route/phone.h"
#include "ui/buttons.h"
#include "ui/comment_panel.h"
#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// Each season begins with the choice of a route. In the first, three offers arrive on the phone. In the second, those
/// who took the training choose where to take it up again, and all others choose a route afresh.
class RouteSelection final : public Scene {
public:
    explicit RouteSelection(const Place& where);

private:
    void script_first_season();
    void script_after_training();
    /// The second season after route 2, 3 or 4.
    void script_second_choice(int route_type1, const Words& thought);
    void script_confirmation(int frame, std::string_view label);
    void script_departures();
    /// The phone rings, rises in two steps and asks to be read.
    void script_phone_call(int frame, const Words& cry, const Words& instruction);

    void list_offers();
    void open_message(const Message& message, Action closed);
    void return_to_messages();
    void offer_routes(const std::vector<int>& hinted, std::string_view confirmation);
    void offer_shortcuts();
    void prompt(const Words& words);
    void withdraw_prompt();
    void say_parting_line(int line);
    void leave(SceneLabel next, int frames);

    static constexpr Point kOnTheStool{0, -218};

    const GameState on_arrival_ = game();
    Figure& man = place<Figure>("man", {450, 1000}, cast::kFarmer);
    Figure& man2 = place<Figure>("man2", {790, 1000}, cast::kPartner, Facing::left);
    Picture& stool_ = place<Picture>("", {620, 1016}, "opening/phone#stool");
    Node& denpa = place("denpa", stool_.position() + kOnTheStool);
    Phone& smaph = place<Phone>("", {0, Phone::kLowered});
    Banner& click_name = place<Banner>("click_name", {930, -136});
    CommentPanel& next_ex =
        place<CommentPanel>("next_ex", {}, CommentPanel::Variant::plain, _("All three read! Now go on and choose."));
    StateButton& next_btn2 = place<StateButton>("next_btn2", button::kNextCorner, button::next(), "next_btn");
    StateButton& ok_btn = place<StateButton>("ok_btn", button::kNextCorner, button::ok());
    /// The route cards, or the two shortcuts.
    Node& choices_ = place("");
};

}  // namespace tefo
