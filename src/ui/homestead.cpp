/*
 * Draws the farm picture that matches the farmer type, with the dog over it.
 */
#include "ui/homestead.h"

#include <algorithm>

#include "ui/dog.h"

namespace tefo {

Homestead::Homestead(const Place& place) : Widget{place} {
    // A type outside the range takes the nearer end, which keeps the picture's number within it.
    const int type = std::clamp<int>(game().farmers_type, kYouths, kSeniors);
    this->place<Picture>("", {}, "backgrounds/homestead-" + std::to_string(type));
    this->place<Dog>("dog", {250, 900}).set({.scale = 0.85});
}

}  // namespace tefo
