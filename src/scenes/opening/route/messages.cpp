/*
 * Holds the wording of the phone messages and picks one by route. Sender and picture are views of
 * string literals, so a message can be copied and kept without care for their lifetime.
 */
#include "scenes/opening/route/messages.h"

#include "core/game_state.h"

namespace tefo {

Message offer_of_route(int route_type) {
    if (route_type == kCourseRoute)
        return {"officer", _("Extension officer"), "opening/routes#training", _("Make your farm a business"),
                _("Join our training! Meet buyers, study the market and choose your own crops. We bring no gifts, but "
                  "what you learn is yours for life.")};
    if (route_type == kProjectRoute)
        return {"project-worker", _("Vegetable project"), "opening/routes#project", _("We have done the thinking"),
                _("Good news! Our experts have chosen onion and tomato for you. No surveys, no sums, no worry. Just "
                  "sign up and plant.")};
    // Every route type other than the two tested above ends here, not just 3. Callers have to keep
    // to 1 to 3, since a farmer without help would get the seed offer too.
    return {"salesman", _("Seed company"), "opening/routes#seed", _("Free seed for you!"),
            _("Take our high-quality onion seed and pay nothing! All we ask is to buy your harvest. We even collect it "
              "at your gate.")};
}

Message second_season_message() {
    return {"officer", _("Extension officer"), "opening/routes#meeting", _("Ready for a second season?"),
            _("You know the way now. Suppliers and buyers are meeting again, and this time each visit has a fee. Or "
              "come straight to the joint training.")};
}

}  // namespace tefo
