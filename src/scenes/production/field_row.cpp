/*
 * Draws one bed and animates the work on it, keeping track only of the nodes on show and the open
 * cover. The planting method, fixed at construction, decides how many knots the line gets, whether
 * reset() lays out seedlings and whether dig() opens one hole or a whole furrow. Callers supply
 * the order: dig() before fill(), and for thinning reset() before pull().
 */
#include "scenes/production/field_row.h"

#include <fmt/format.h>

#include "stage/palette.h"

namespace tefo {
namespace {

/// From the first plant of a row to the last.
constexpr double kLength = 1000;
/// A few big plants keep away from the ends of the bed.
constexpr double kWidestSpacing = 410;
constexpr double kDepth = 56;
/// How far a cover sinks to leave its hole open.
constexpr double kOpen = 70;
constexpr double kDrop = 100;
constexpr double kPull = 174;
constexpr Duration kDropTime = 500_ms;
constexpr Duration kMoveTime = 200_ms;

std::string art(std::string_view name) {
    return fmt::format("production/planting#{}", name);
}

}  // namespace

std::string seedling_art(int vegeNo) {
    return art(fmt::format("seedling-{}", vegeNo));
}

FieldRow::FieldRow(const Place& place, int vegeNo, PlantingFigures figures)
    : Node{place},
      vegeNo_{vegeNo},
      figures_{figures},
      spacing_{std::min(kLength / (figures.naemax - 1), kWidestSpacing)},
      pits_{this->place("")},
      plants_{this->place("")},
      covers_{this->place("")},
      marker_{this->place<Picture>("mark", {}, art("marker"))} {
    // A measuring line along the bed, with a knot for each press and a larger one for each plant.
    const int knots = figures.method == PlantingMethod::thinning ? 1 : figures.space_cu_max();
    const double length = x_of(figures.naemax) - x_of(1);
    Box& line = this->place<Box>("", {x_of(1), 76}, Size{length, 4}, BoxStyle{palette::kPaper});
    for (int knot = 0; knot <= (figures.naemax - 1) * knots; ++knot) {
        const double size = knot % knots == 0 && knots > 1 ? 22 : 11;
        line.place<Box>("", {knot * spacing_ / knots - size / 2, 2 - size / 2}, Size{size, size},
                        BoxStyle{palette::kPaper, size / 2});
    }
}

double FieldRow::x_of(double nae_n) const {
    // Centres the row on 0: 5 plants at a spacing of 250 run from -500 to 500, with plant 3 at 0.
    // Fractions give points between plants, as mark() needs.
    return (nae_n - (figures_.naemax + 1) / 2.0) * spacing_;
}

void FieldRow::reset() {
    for (Node* part : {&pits_, &plants_, &covers_}) part->remove_children();
    // The cover it pointed to has just been removed with the contents of covers_.
    cover_ = nullptr;
    marker_.visible = false;
    if (figures_.method != PlantingMethod::thinning) return;
    for (int n = 1; n <= figures_.naemax; ++n) {
        plants_.place<Picture>(fmt::format("nae_{}", n), {x_of(n), 0}, seedling_art(vegeNo_));
    }
}

void FieldRow::dig(int nae_n) {
    const bool furrow = figures_.method == PlantingMethod::furrow;
    const Point where{furrow ? 0 : x_of(nae_n), 0};
    const Rect opening = pits_.place<Picture>("", where, art(furrow ? "furrow" : "hole")).bounds();
    Node& hole = covers_.place(furrow ? "ana" : fmt::format("ana_{}", nae_n), where);
    // The mask reaches from -14 to 56, as tall as the cover's travel, and cuts off soil that sinks
    // below 56.
    hole.mask = Rect{opening.x, kDepth - kOpen, opening.w, kOpen};
    cover_ = &hole.place<Picture>("cover", {}, art(furrow ? "furrow-cover" : "hole-cover"));
    cover_->slide({.y = kOpen}, Easing::HIDE_DURATION);
    marker_.visible = false;
    for (int n = nae_n; n <= (furrow ? figures_.naemax : nae_n); ++n) scatter(x_of(n));
}

void FieldRow::set_plant(int nae_n) {
    marker_.visible = false;
    plants_.place<Picture>(fmt::format("nae_{}", nae_n), {x_of(nae_n), -kDrop}, seedling_art(vegeNo_))
        .tween({.y = 0}, kDropTime, {.ease = Easing::strongIn});
}

// Needs a dig() since the last reset(), for it moves the cover left open there. A furrow closes
// whole, whatever nae_n is.
void FieldRow::fill(int nae_n) {
    if (figures_.method == PlantingMethod::furrow) {
        cover_->tween({.y = 0}, Easing::SHOW_DURATION, {.ease = Easing::easeOut, .delay = thirtieths(10)});
        for (int n = 1; n <= figures_.naemax; ++n) scatter(x_of(n));
    } else {
        cover_->slide({.y = 0}, Easing::HIDE_DURATION);
        scatter(x_of(nae_n));
    }
}

void FieldRow::mark(int nae_n, int quarters) {
    // With nae_n 3 and 2 quarters the marker glides to x_of(2.5). If it was hidden, or at 0
    // quarters, it first jumps to x_of(2), so a new stretch does not begin with a glide from an
    // old position.
    if (!marker_.visible || quarters == 0) marker_.set({.x = x_of(nae_n - 1), .visible = true});
    marker_.tween({.x = x_of(nae_n - 1 + quarters / 4.0)}, kMoveTime);
}

void FieldRow::light(int nae_n) {
    pits_.remove_children();
    if (nae_n > 0) pits_.place<Picture>(fmt::format("ana_{}", nae_n), {x_of(nae_n), 0}, art("sowing-mark"));
}

void FieldRow::pull(int nae_n) {
    // Index nae_n - 1 holds because reset() placed the seedlings in order and a pulled one is
    // hidden, not removed.
    plants_.children().at(nae_n - 1)->tween({.y = -kPull, .rotation = 14, .visible = false}, kDropTime,
                                            {.ease = Easing::strongOut});
    scatter(x_of(nae_n));
}

void FieldRow::scatter(double at_x) {
    Picture& crumbs = place<Picture>("", {at_x, 0}, art("crumbs"), 0.5);
    crumbs.tween({.y = -26, .scale = 1.2}, Easing::HIDE_DURATION);
    crumbs.tween({.alpha = 0}, Easing::HIDE_DURATION,
                 {.ease = Easing::quadIn, .on_complete = [&crumbs] { crumbs.remove(); }});
}

}  // namespace tefo
