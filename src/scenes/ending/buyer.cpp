/*
 * Ties each label to a pose and face of one figure, which `send_for` supplies. Call that before
 * going to any label that strikes a pose, as the steps use `buyer_` when they play.
 */
#include "scenes/ending/buyer.h"

namespace tefo {

Buyer::Buyer(const Place& place, Facing looking) : Widget{place}, looking_{looking} {
    at(1, "taiki").astop();
    at(6, "on").astop().run(strike("pose5", "f7"));
    at(11, "on2").astop().run(strike("hand-raised", "f8"));
    at(16, "on3").astop().run(strike("pose5", "f2"));
    at(21, "on4").astop().run(strike("idea", "f8"));
    at(28, "off").astop().run(strike("taiki", "f1"));
    at(33, "in").aplay(3).run(strike("in", "f7"));
    at(34).sound("p68");
    at(36).jump("off");
    at(38, "out").aplay(3).run(strike("out", "f1"));
    at(39).sound("p68");
    at(43).jump("taiki");
}

// Drops the earlier figure, so fetch `figure()` again afterwards. The letter 'C' gives
// "middleman-c".
void Buyer::send_for(char letter) {
    remove_children();
    const std::string who = std::string{"middleman-"} + static_cast<char>(letter - 'A' + 'a');
    buyer_ = &place<Figure>("buyer", {}, who, looking_).in_the_wings();
}

Action Buyer::strike(std::string_view pose, std::string_view face) {
    return [this, pose, face] { buyer_->pose(pose, face); };
}

}  // namespace tefo
