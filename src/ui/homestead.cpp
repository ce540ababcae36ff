#include "ui/homestead.h"

namespace tefo {

Homestead::Homestead(const Place& place) : Widget{place} {
    this->place<Picture>("", {}, "backgrounds/farmyard");
}

}  // namespace tefo
