#pragma once

#include "core/links.h"
#include "ui/widget.h"

namespace tefo {

/// The officer's farewell in two pages, "a1" and "a2", with the two links on the second. Place it at the origin.
class ClosingLetter final : public Widget {
public:
    explicit ClosingLetter(const Place& place);

private:
    Node& place_page(std::string_view art, const Words& heading, const Words& body, double body_height);
    void open(Link link) const;
};

}  // namespace tefo
