#pragma once

#include <string>

#include "platform/catalog.h"

namespace tefo {

/// With a capital, as on a card. A number that is no crop's gives nothing.
Words crop_name(int vegeNo);
/// The crop's picture, 300 by 300, as `Picture` names it.
std::string crop_art(int vegeNo);

}  // namespace tefo
