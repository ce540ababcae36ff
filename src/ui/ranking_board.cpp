/*
 * Lays out the ranking sheet from one number, the count of entries. The column helpers turn that
 * count into columns and rows, `frame_for` turns these into a frame on the stage, and the
 * constructor fills a panel of the same size with the heading and either the rows or the empty
 * picture. Both sides go through the same helpers and constants, so the rows fit the sheet as long
 * as neither does its own sums.
 */
#include "ui/ranking_board.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/palette.h"
#include "stage/text.h"
#include "ui/figure.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

constexpr Size kRow{764, 124};
// From the top of one row to the top of the next, with a gap of 12 between them.
constexpr double kRowPitch = kRow.h + 12;
constexpr double kColumnGap = 24;
constexpr std::size_t kRowsInColumn = 5;
constexpr double kMargin = 44;
/// A single column stands on a board wide enough for the longest heading.
constexpr double kOneColumnWidth = 1000;
constexpr double kHeadingTop = 56;
constexpr double kRowsTop = 196;
/// What an empty board shows under its heading: a cup that nobody has won yet.
constexpr double kEmptyBody = 240;
constexpr double kFoot = 48;
// In order of place; the last one serves fourth place and everything below it.
constexpr std::array kBadges{"ui/ranking#gold", "ui/ranking#silver", "ui/ranking#bronze", "ui/ranking#plain"};

std::size_t columns_for(std::size_t rows) {
    return rows > kRowsInColumn ? 2 : 1;
}

// Rounds up, so the first column takes the odd row: 7 rows make 4 and 3. No rows give 0.
std::size_t rows_in_column(std::size_t rows) {
    return (rows + columns_for(rows) - 1) / columns_for(rows);
}

}  // namespace

Rect RankingBoard::frame_for(std::size_t rows) {
    const double width = columns_for(rows) == 1 ? kOneColumnWidth : 2 * (kMargin + kRow.w) + kColumnGap;
    // The last row has no gap under it, hence the 12 taken off: 5 rows need 5 * 136 - 12 = 668,
    // and the sheet is 196 + 668 + 48 = 912 high.
    const double body = rows == 0 ? kEmptyBody : static_cast<double>(rows_in_column(rows)) * kRowPitch - 12;
    const Size size{width, kRowsTop + body + kFoot};
    return {std::round((kStage.w - size.w) / 2), std::round((kStage.h - size.h) / 2), size.w, size.h};
}

Point RankingBoard::close_corner_for(std::size_t rows) {
    const Rect frame = frame_for(rows);
    return {frame.right() - 30, frame.y + 30};
}

RankingBoard::RankingBoard(const Place& place) : Widget{place} {
    const auto& entries = core().ranking.entries();
    // The size alone is used here; the position in the frame is for whoever places the board.
    const Rect frame = frame_for(entries.size());
    this->place<Panel>("", {}, frame.size());
    put_heading(frame.w);
    if (entries.empty()) {
        const Point middle{frame.w / 2, kRowsTop + kEmptyBody / 2 - 10};
        this->place<Picture>("", middle + Point{-120, 0}, "ui/ranking#laurel");
        this->place<Picture>("", middle + Point{120, 0}, "ui/ranking#laurel").scale_x = -1;
        this->place<Picture>("", middle, "ui/ranking#cup");
        return;
    }
    // Rows run down the first column and then the second; a single column stands in the middle.
    const std::size_t per_column = rows_in_column(entries.size());
    const double first_left = columns_for(entries.size()) == 1 ? (frame.w - kRow.w) / 2 : kMargin;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // With 7 entries, index 5 falls in column 1 at row 1, as 5 / 4 is 1 with 1 left over. The
        // division needs at least one entry, which the early return above ensures.
        const std::size_t column = index / per_column;
        const double left = first_left + static_cast<double>(column) * (kRow.w + kColumnGap);
        const double top = kRowsTop + static_cast<double>(index % per_column) * kRowPitch;
        put_row(static_cast<int>(index) + 1, entries[index], {left, top});
    }
}

void RankingBoard::put_heading(double width) {
    const Text& title =
        place<Text>("title", {120, kHeadingTop}, Size{width - 240, 100}, _("Best farmers"), heading_style());
    // A cup on either side of the words, and a rule under them.
    const Rect words = title.block().extent();
    const double middle = kHeadingTop + 50;
    for (const double beside : {words.x - 56, words.right() + 56}) {
        place<Picture>("", {120 + beside, middle - 4}, "ui/ranking#cup", 0.5);
    }
    place<Box>("", {kMargin + 40, kRowsTop - 30}, Size{width - 2 * kMargin - 80, 6}, BoxStyle{palette::kMaize, 3});
}

void RankingBoard::put_row(int number, const RankingEntry& entry, Point corner) {
    const auto index = static_cast<std::size_t>(number - 1);
    Box& row = place<Box>(fmt::format("ranking{}", number), corner, kRow, BoxStyle{palette::kPaper, 24});
    // The number is a child of the badge and the badge a child of the row, so each offset counts
    // from its own parent.
    row.place<Picture>("", {62, 58}, kBadges.at(std::min(index, kBadges.size() - 1)))
        .place<Text>("jun1", {-36, -37}, Size{72, 72}, std::to_string(number), TextStyle{.weight = Weight::heavy});
    row.place<Portrait>("Pkao", {122, 12}, cast::farmer_of(entry.farmers_type), 100);
    constexpr Size kName{316, 112};
    constexpr TextStyle kNameStyle{.align = Align::left, .min_size = 16};
    // The name is broken into lines for the very size and style it is then set in; the two must
    // stay the same.
    row.place<Text>("Pname", {238, 6}, kName, name_in_lines(entry.farmers_name, kName, kNameStyle), kNameStyle);
    row.place<Text>("count_p1", {560, 6}, Size{184, 112}, shown_number(entry.score),
                    TextStyle{.size = 50, .color = palette::kDeepLeaf, .align = Align::right, .weight = Weight::heavy});
}

}  // namespace tefo
