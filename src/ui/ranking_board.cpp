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

/// Outlines the places that are still to be won, so that a short list does not leave the sheet bare.
void put_vacancies(Node& board, int taken) {
    for (int index = taken; index < 2 * kRowsInColumn; ++index) {
        Box& slot = board.place<Box>("", corner_of_row(index), kRow, BoxStyle{palette::kCream, 24, palette::kPaper, 6});
        // The badge still to be won, pale, and a ruled line where a name will go.
        slot.place<Picture>("", {62, 58}, kBadges.at(std::min<std::size_t>(index, kBadges.size() - 1))).alpha = 0.4;
        slot.place<Text>("", {62 - 36, 58 - 37}, Size{72, 72}, std::to_string(index + 1),
                         TextStyle{.color = palette::kDeepSoil, .weight = Weight::heavy});
        for (int dash = 0; 150 + 28.0 * dash < kRow.w - 40; ++dash) {
            slot.place<Box>("", {150 + 28.0 * dash, kRow.h / 2 + 18}, Size{14, 6}, BoxStyle{palette::kPaper, 3});
        }
    }
}

}  // namespace

RankingBoard::RankingBoard(const Place& place) : Widget{place} {
    this->place<Panel>("", {}, kSize);
    this->place<Text>("title", {120, 56}, Size{kSize.w - 240, 100}, _("Best farmers"), heading_style());
    int number = 0;
    for (const RankingEntry& entry : core().ranking.entries()) put_row(++number, entry);
    if (number > 0) {
        put_vacancies(*this, number);
        return;
    }
    this->place<Picture>("", {kSize.w / 2, 390}, kBadges.front(), 3).place<Picture>("", {}, "ui/kit#glyph-star", 0.8);
    this->place<Text>("ex", {320, 600}, Size{kSize.w - 640, 180},
                      _("Finish two seasons, and your name will be the first here."), TextStyle{.size = 52});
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
