#pragma once

#include <string>
#include <vector>

#include "core/rules/planting.h"
#include "stage/picture.h"

namespace tefo {

/// A plant of the crop as it is set out, about the point where it meets the soil.
std::string seedling_art(int vegeNo);

/// One bed of the planting field, seen in section, so that holes and roots show. It knows no rules: it shows what it
/// is told. Its position is the middle of the soil's surface. Plants count from 1.
class FieldRow final : public Node {
public:
    FieldRow(const Place& place, int vegeNo, PlantingFigures figures);

    /// Bare soil, or for thinning a full row of seedlings.
    void reset();
    void dig(int nae_n);
    void set_plant(int nae_n);
    void fill(int nae_n);
    /// Moves the marker to `quarters` of the way from the plant before to plant `nae_n`.
    void mark(int nae_n, int quarters);
    /// Lights one sowing mark; 0 for none.
    void light(int nae_n);
    void pull(int nae_n);

private:
    double x_of(double nae_n) const;
    /// A few crumbs of soil fly up.
    void scatter(double at_x);

    int vegeNo_;
    PlantingFigures figures_;
    double spacing_;
    /// What is worked on, back to front: holes, plants, the soil that covers them, the marker.
    Node& pits_;
    Node& plants_;
    Node& covers_;
    Picture& marker_;
    /// The soil of the hole or furrow that is open.
    Node* cover_ = nullptr;
};

}  // namespace tefo
