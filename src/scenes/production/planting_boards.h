#pragma once

#include "core/rules/planting.h"
#include "ui/widget.h"

namespace tefo {

/// Tells how the crop is planted, before the demonstration. Place it at the origin.
class StartExplanation final : public Node {
public:
    StartExplanation(const Place& place, int vegeNo);
};

/// Lies over the two beds that the demonstration leaves alone. Page "a2" pictures the order of the buttons, and page
/// "a3" tells how the score is counted. Place it at the origin.
class ExplanationPanel final : public Widget {
public:
    ExplanationPanel(const Place& place, PlantingFigures figures);
};

/// The plantings, the misses and the score, with one to three stars. Place it at the origin.
class PlantingResultPanel final : public Node {
public:
    PlantingResultPanel(const Place& place, int vegeNo, const PlantingWork& work, const PlantingResult& result);
};

}  // namespace tefo
