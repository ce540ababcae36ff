#pragma once

#include "stage/text.h"
#include "ui/figure.h"

namespace tefo {

/// The small moving mark of whatever waits for a click. It shows only while `holder` does hold the scene.
class GoOnMark final : public Node {
public:
    GoOnMark(const Place& place, const Node& holder);

    void paint(Painter& painter) const override;

private:
    const Node& holder_;
    ImagePtr mark_ = art_image("ui/kit#go-on");
};

/// Marks a part of a scene that bubbles keep off, as they keep off faces. It shows nothing.
class KeepClear final : public Node {
public:
    KeepClear(const Place& place, const Rect& kept) : Node{place}, area{kept} {}

    Rect area;
};

/// A speech bubble. It sizes itself to its words, points at the speaker, and finds a place clear of the faces on the
/// stage and of the standing controls.
class Bubble final : public Node {
public:
    Bubble(const Place& place, const Figure& speaker, const Words& words);
};

}  // namespace tefo
