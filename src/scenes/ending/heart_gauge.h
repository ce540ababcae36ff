#pragma once

#include "ui/widget.h"

namespace tefo {

/// Twenty hearts in two rows, all unlit at first. The labels "fix0" to "fix20" light that many at once.
/// Its position is the middle of the first heart.
class HeartGauge final : public Widget {
public:
    explicit HeartGauge(const Place& place);

private:
    void light(int level);

    std::vector<Picture*> hearts_;
};

}  // namespace tefo
