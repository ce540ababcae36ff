/*
 * Builds a plate for each surveying member on one panel, with a portrait and a disc bearing the
 * turn number, and keeps pointers to them in a table ordered by member. Lighting a member restyles
 * and shifts the plates through that table. Noting a visit swaps the disc for a picture of the
 * crop.
 */
#include "scenes/planning/survey/turn_list.h"

#include <fmt/format.h>

#include "core/rules/survey.h"
#include "scenes/planning/family.h"
#include "ui/crops.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

/// Short enough for the four to end above the remark that slides up along the foot.
constexpr Size kRow{300, 160};
constexpr double kGap = 14;
constexpr Size kDisc{96, 96};
constexpr Point kBesidePortrait{236, kRow.h / 2};

}  // namespace

TurnList::TurnList(const Place& place) : Widget{place} {
    this->place<Panel>("", {}, Size{kRow.w + 2 * kGap, Panel::kBand + 4 * (kRow.h + kGap) + kGap}).covers = true;
    int turn = 0;
    for (const int member : kSurveyTurns) {
        const Point corner{kGap, Panel::kBand + kGap + turn * (kRow.h + kGap)};
        ++turn;
        Box& plate = this->place<Box>(fmt::format("num_icon{}", turn), corner, kRow, BoxStyle{palette::kPaper, 26});
        plate.place<Portrait>("", {12, 12}, family_member(member, game()), kRow.h - 24);
        Node& mark = plate.place("", kBesidePortrait);
        mark.place<Box>("", Rect::centred(kDisc).corner(), kDisc, BoxStyle{palette::kDeepLake, kDisc.w / 2})
            .place<Text>("turn", {}, kDisc, std::to_string(turn), TextStyle{.size = 60, .color = palette::kCream});
        // Plates go down the panel by turn but are stored by member: if member 3 goes first, its
        // plate is on top and its pointers are in rows_[2]. Members must therefore be 1 to 4.
        rows_.at(member - 1) = {&plate, &mark};
    }
}

void TurnList::light(int member) {
    int other = 0;
    for (const Row& row : rows_) {
        // Rows count from 1 here, so light(0) sends them all back to rest.
        const bool lit = ++other == member;
        row.plate->style = lit ? BoxStyle{palette::kMaize, 26, palette::kOrange, 8} : BoxStyle{palette::kPaper, 26};
        row.plate->tween({.x = lit ? kGap + 26 : kGap}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
    }
}

void TurnList::note_visit(int member, int vegeNo) {
    Node& mark = *rows_.at(member - 1).turn;
    mark.remove_children();
    mark.place<Picture>("", {}, crop_art(vegeNo), 0.4).centred();
}

}  // namespace tefo
