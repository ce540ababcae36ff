#pragma once

#include "ui/widget.h"

namespace tefo {

/// The round face of the motivation meter, 200 px across about its position. Its labels are its moods: "taiki" and
/// "me" (calm), "look", "nom0" and "nom1" (unmoved), "kurukuru" (of two minds), "smile0" to "smile2", "shock0",
/// "sad0" and "sad1". Each is a short move that ends on its expression.
class MeterFace final : public Widget {
public:
    explicit MeterFace(const Place& place);

private:
    Picture& head_;
};

}  // namespace tefo
