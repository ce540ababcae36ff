#pragma once

#include "ui/scene.h"

namespace tefo {

/// The farmer and the neighbour talk over last year's figures, then leave for the business meeting.
class Bridge final : public Scene {
public:
    explicit Bridge(const Place& where);

private:
    Node& bg = place<Picture>("bg", {}, "backgrounds/training-room");
    Node& man_act = place("man_act");
    Figure& man3 = man_act.place<Figure>("man3", {330, 1000}, "officer");
    Figure& man1 = man_act.place<Figure>("man1", {860, 1000}, cast::kFarmer);
    Figure& man2 = man_act.place<Figure>("man2", {1380, 1000}, "neighbour", Facing::left);
};

}  // namespace tefo
