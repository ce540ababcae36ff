#pragma once

#include "ui/widget.h"

namespace tefo {

/// The four languages, each in its own name. A choice sets `language_mode` but shows only here: its host applies it
/// on OK, or takes it back.
class LanguageMenu final : public Widget {
public:
    static constexpr Size kSize{1200, 780};

    LanguageMenu(const Place& place, Action confirmed);

private:
    void show_choice();

    Node& choices_;
};

}  // namespace tefo
