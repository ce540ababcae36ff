#include "ui/motivation_meter.h"

namespace tefo {

MotivationMeter::MotivationMeter(const Place& place) : Widget{place} {
    at(1, "taiki");
    at(2, "in");
}

void MotivationMeter::run(Action hand_back) {
    after(100_ms, std::move(hand_back));
}

void MotivationMeter::show_face(std::string_view) {}

}  // namespace tefo
