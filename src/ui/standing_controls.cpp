#include "ui/standing_controls.h"

#include "core/timeline/root.h"
#include "ui/buttons.h"

namespace tefo {

void place_standing_controls(Root& off) {
    constexpr Point kCorner{122, 65};
    SceneTimeline& main = off.main;
    main.end_btn.place<PushButton>("btn", kCorner, button::corner(_("Save & exit")), [&main] { main.end_btn_click(); });
    main.Pend_btn.place<PushButton>("btn", kCorner, button::corner(_("Quit")), [&off] { off.host.quit(); });
    // The trainer's aid for stepping through the scenes lies over whatever the scene shows there.
    main.stepping.veils = true;
    main.stepping.place<PushButton>("return_btn", {170, 530}, button::left(), [&main] { main.step(-1); });
    main.stepping.place<PushButton>("next_btn", {1750, 530}, button::right(), [&main] { main.step(1); });
}

}  // namespace tefo
