#pragma once

#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// A visit: the partner stands beside three pictured pages. It removes itself when it is closed.
class PartnerPanel final : public Widget {
public:
    PartnerPanel(const Place& place, int number);

private:
    void show_page(int page);

    int number_;
    Figure* partner_ = nullptr;
    Node* page_ = nullptr;
    PushButton* close_ = nullptr;
};

}  // namespace tefo
