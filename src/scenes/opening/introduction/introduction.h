#pragma once

#include <map>

#include "scenes/opening/introduction/farm_panel.h"
#include "scenes/opening/introduction/households.h"
#include "ui/buttons.h"
#include "ui/comment_panel.h"
#include "ui/figure.h"
#include "ui/motivation_meter.h"
#include "ui/scene.h"

namespace tefo {

/// The household introduces itself in three parts: the family, the farm and the motivation meter. Afterwards the
/// player can see any of them again. All four farmer types share this script; their lines are in households.cpp.
class Introduction final : public Scene {
public:
    Introduction(const Place& where, const Household& household);

private:
    void script_family(const Household& household);
    void script_assets(const Household& household);
    void script_motivation(const Household& household);
    void script_end(const Household& household);
    void script_gestures(const Household& household);
    /// Each beat lasts until the frame before the next one, and the last until `last_rest`.
    void script_beats(const std::vector<Beat>& beats, int last_rest);
    /// The first frame of a part, which a replay may reach from anywhere.
    Script begin_part(int frame, std::string_view label, double panel_y);
    /// The family steps back up the yard while the farm panel is raised, so that even the children show above it.
    void step_back(bool back, Duration duration);
    void place_replay_buttons();

    Figure& man = place<Figure>("man", {720, 1000}, cast::kFarmer);
    Figure& man2 = place<Figure>("man2", {1090, 1000}, cast::kPartner, Facing::left).in_the_wings();
    std::map<Member, Figure*> members_{{Member::man, &man}, {Member::man2, &man2}};
    MotivationMeter& motiva = place_meter();
    FarmPanel& farm_panel = place<FarmPanel>("farm_panel", {0, FarmPanel::kLowered});
    Node& mot_call = place("mot_call", {1754, 570});
    Node& replay_buttons_ = place("");
    CommentPanel& com0 = place<CommentPanel>("com0", {}, CommentPanel::Variant::waiting, _("Press anywhere to go on."));
    CommentPanel& com1 =
        place<CommentPanel>("com1", {}, CommentPanel::Variant::waiting, _("See a part again, or press NEXT."));
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    Node& item_sekashi = place("item_sekashi", button::kNextCorner - Point{0, 76});
};

/// Holds the introduction of the player's farmer type, on the frame "f1" to "f4".
class IntroductionHolder final : public Widget {
public:
    explicit IntroductionHolder(const Place& where);
};

}  // namespace tefo
