#include "scenes/planning/plan/calendar.h"

#include "scenes/planning/plan/crop_schedule.h"
#include "stage/palette.h"
#include "ui/crops.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr double kHeader = 54;
constexpr double kLane = 68;
constexpr int kFirstColumn = -2;
constexpr int kLastColumn = 8;
/// Tasks that never overlap share a lane.
constexpr std::array<int, kTaskCount> kLaneOf{0, 1, 2, 0, 1, 2, 3};

Words month_name(int month) {
    return std::array{_("January"), _("February"), _("March"),     _("April"),   _("May"),      _("June"),
                      _("July"),    _("August"),   _("September"), _("October"), _("November"), _("December")}
        .at(month - 1);
}

double x_of(double months) {
    return Calendar::kCursorX + (months - 0.5) * Calendar::kMonthWidth;
}

/// A cream fade over one side of the lanes, where the strip goes on past the window. It leaves the row of month names
/// clear: the window shows whole months, and a name near a column's edge must not fade.
Node& place_edge(Node& calendar, bool right) {
    constexpr double kWidth = 64;
    const Rect window = Calendar::kWindow;
    Node& edge = calendar.place(right ? "more_after" : "more_before",
                                {right ? window.right() - kWidth : window.x + kWidth, window.y + kHeader});
    edge.place<Picture>("", {}, "planning/tasks#fade").scale_x = right ? 1 : -1;
    return edge;
}

void place_month(Node& strip, const CropSchedule& schedule, int column, Color months) {
    constexpr Size kColumn{Calendar::kMonthWidth, Calendar::kWindow.h};
    const bool is_peak = column == schedule.peak_column;
    const bool is_leap = column == CropSchedule::kLeapColumn && !schedule.leap.empty();
    const Color ground = is_peak ? palette::kPaleMaize : column % 2 == 0 ? palette::kPaper : palette::kCream;
    Box& month = strip.place<Box>("", {x_of(column), Calendar::kWindow.y}, kColumn, BoxStyle{ground});
    const Color band = is_peak ? palette::kMaize : is_leap ? palette::kDeepSoil : months;
    month.place<Box>("", {2, 0}, Size{kColumn.w - 4, kHeader}, BoxStyle{band, 12});
    month.place<Text>("month", {}, Size{kColumn.w, kHeader},
                      is_leap ? schedule.leap : month_name(schedule.month_in(column)),
                      TextStyle{.size = 38, .color = is_peak ? palette::kInk : palette::kCream});
    if (!is_peak) return;
    for (const double beside : {-52, 52, 0}) {
        month.place<Picture>("", {kColumn.w / 2 + beside, kHeader + 1.5 * kLane + (beside == 0 ? -8 : 8)},
                             "ui/kit#coin", 0.62);
    }
}

void place_bar(Node& strip, Task task, CropSchedule::Span span) {
    constexpr double kThickness = 42;
    const double middle =
        Calendar::kWindow.y + kHeader + (kLaneOf.at(static_cast<std::size_t>(task)) + 0.5) * kLane + 2;
    const double from = x_of(span.from);
    strip.place<Box>("", {from + 4, middle - kThickness / 2}, Size{x_of(span.to) - from - 6, kThickness},
                     BoxStyle{look_of(task).color, kThickness / 2});
    strip.place<TaskBadge>("", {std::max(from, x_of(-1)) + TaskBadge::kSide / 2, middle}, task);
}

}  // namespace

Calendar::Calendar(const Place& place, int slot, int vegeNo) : Node{place} {
    const std::string number = std::to_string(slot);
    if (slot == 2) {
        const Rect rim = Rect::of(kSize).grown(10);
        this->place<Box>("", rim.corner(), rim.size(), BoxStyle{palette::kOrange, 42});
    }
    this->place<Panel>("", {}, kSize, Panel::Border::none);
    Node& fixed = this->place("calender_fix" + number);
    fixed.place<Picture>("", {45, 14}, crop_art(vegeNo), 0.7);
    fixed.place<Text>("name", {20, 222}, Size{260, 112}, crop_name(vegeNo),
                      TextStyle{.size = 44, .weight = Weight::heavy});

    Node& window = this->place("");
    window.mask = kWindow;
    strip_ = &window.place("calender" + number);
    const CropSchedule& schedule = schedule_of(vegeNo);
    // Each strip has months of its own; their bands differ so that the two are not read as one table.
    const Color months = slot == 2 ? palette::kDeepLeaf : palette::kDeepLake;
    for (int column = kFirstColumn; column <= kLastColumn; ++column) place_month(*strip_, schedule, column, months);
    for (int task = 0; task < kTaskCount; ++task) {
        const CropSchedule::Span span = schedule.tasks.at(task);
        if (span.to > span.from) place_bar(*strip_, static_cast<Task>(task), span);
    }
    left_edge_ = &place_edge(*this, false);
    right_edge_ = &place_edge(*this, true);
    show_edges(0);
}

void Calendar::slide_to(int column) {
    strip_->slide({.x = -kMonthWidth * column}, {Easing::SHOW_DURATION.ticks / 2});
    show_edges(column);
}

void Calendar::show_edges(int column) {
    // In sight are the month before the cursor's and the three after it; the strip goes back only to the first month.
    left_edge_->visible = column > 0;
    right_edge_->visible = column + 3 < kLastColumn;
}

}  // namespace tefo
