#pragma once

#include "stage/picture.h"

namespace tefo {

/// A basket of one crop: heaped and shining, or half empty and blemished. Its position is the middle of its foot.
class HarvestBasket final : public Picture {
public:
    HarvestBasket(const Place& place, int vegeNo, int quality, double scale);
};

}  // namespace tefo
