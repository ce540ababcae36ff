#include "ui/ranking_board.h"

#include <algorithm>
#include <array>

#include "stage/palette.h"
#include "stage/text.h"
#include "ui/figure.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

constexpr Size kRow{764, 124};
constexpr int kRowsInColumn = 5;
constexpr std::array kBadges{"ui/ranking#gold", "ui/ranking#silver", "ui/ranking#bronze", "ui/ranking#plain"};

Point corner_of_row(int index) {
    return {index < kRowsInColumn ? 44 : 68 + kRow.w, 170 + (index % kRowsInColumn) * (kRow.h + 12)};
}

}  // namespace

RankingBoard::RankingBoard(const Place& place) : Widget{place} {
    this->place<Panel>("", {}, kSize);
    this->place<Text>("title", {120, 56}, Size{kSize.w - 240, 100}, _("Best farmers"), heading_style());
    // Only the places won have a row, so an empty ranking shows its title alone.
    int number = 0;
    for (const RankingEntry& entry : core().ranking.entries()) put_row(++number, entry);
}

void RankingBoard::put_row(int number, const RankingEntry& entry) {
    const int index = number - 1;
    Box& row = place<Box>(fmt::format("ranking{}", number), corner_of_row(index), kRow, BoxStyle{palette::kPaper, 24});
    row.place<Picture>("", {62, 58}, kBadges.at(std::min<std::size_t>(index, kBadges.size() - 1)))
        .place<Text>("jun1", {-36, -37}, Size{72, 72}, std::to_string(number), TextStyle{.weight = Weight::heavy});
    row.place<Portrait>("Pkao", {122, 12}, cast::farmer_of(entry.farmers_type), 100);
    constexpr Size kName{316, 112};
    constexpr TextStyle kNameStyle{.align = Align::left, .min_size = 16};
    row.place<Text>("Pname", {238, 6}, kName, name_in_lines(entry.farmers_name, kName, kNameStyle), kNameStyle);
    row.place<Text>("count_p1", {560, 6}, Size{184, 112}, shown_number(entry.score),
                    TextStyle{.size = 50, .color = palette::kDeepLeaf, .align = Align::right, .weight = Weight::heavy});
}

}  // namespace tefo
