/*
 * Builds the three boards that lie over the planting field: the advice for the crop, the two pages
 * about buttons and scoring, and the result. Each board lays itself out once in its constructor
 * from the crop number, the figures or the finished work, and keeps none of them. The helpers
 * choose words by crop or by method, and picture_order draws the same sequence that the button bar
 * uses. Only ExplanationPanel has frames of its own, with which it turns its pages.
 */
#include "scenes/production/planting_boards.h"

#include <array>

#include "scenes/production/operation_bar.h"
#include "stage/palette.h"
#include "ui/buttons.h"
#include "ui/crops.h"
#include "ui/panel.h"

namespace tefo {
namespace {

// Shared by the first explanation and the result, so that both sheets take the same place on the
// field.
constexpr Rect kBoard{300, 186, 1260, 654};

// A crop without a case of its own gets the words about kale.
Words planting_advice(int vegeNo) {
    switch (vegeNo) {
        case kPotato:
            return _("Dig one long furrow. Lay the seed potatoes 30 cm apart, sprouts up, then cover the row.");
        case kCabbage:
            return _("Give each seedling its own hole and firm the soil. Leave 45 cm for the heads to fill.");
        case kCarrot: return _("Crowded carrots stay thin. Pull every second seedling, so that the rest can swell.");
        case kTomato:
            return _("Set each seedling deep and cover it well. Leave 60 cm, so that air keeps disease away.");
        case kBulbOnion: return _("Set the seedlings shallow, 10 cm apart. Even gaps give even bulbs.");
        default: return _("Plant the seedlings firmly, 60 cm apart. With room, kale gives leaves for months.");
    }
}

// Branches on the method just as operations_of does, so a change of order there needs new words
// here. The numbers of measures are part of the sentences and do not come from the figures.
Words order_in_words(PlantingMethod method) {
    if (method == PlantingMethod::thinning) return _("Measure twice, then pull. Keep going!");
    if (method == PlantingMethod::furrow) return _("Dig once. Plant and measure to the end, then cover.");
    return _("Dig, plant, cover. Measure four times to the next hole.");
}

void picture_order(Node& page, PlantingFigures figures, Point centre) {
    constexpr double kPitch = 250;
    const std::vector<Operation> operations = operations_of(figures.method);
    // With the centre at 610, four steps stand at 235, 485, 735 and 985, and the two of thinning
    // at 485 and 735.
    Point where{centre.x - kPitch * static_cast<double>(operations.size() - 1) / 2, centre.y};
    for (const Operation operation : operations) {
        Node& step = page.place("", where);
        step.place<Box>("", {-90, -80}, Size{180, 160}, BoxStyle{palette::kPaper, 32});
        step.place<Picture>("", {}, operation_art(operation));
        // Each arrow belongs to the step on its left and sits halfway to the next one. Comparing
        // with the last operation leaves out the final arrow, which works because no operation
        // occurs twice in a list.
        if (operation != operations.back())
            step.place<Picture>("", {kPitch / 2, 0}, "ui/kit#glyph-arrow", 0.8).tinted(palette::kSoil);
        where.x += kPitch;
    }
}

}  // namespace

StartExplanation::StartExplanation(const Place& place, int vegeNo) : Node{place} {
    Panel& sheet = this->place<Panel>("", kBoard.corner(), kBoard.size());
    sheet.place<Box>("", {50, 110}, Size{360, 360}, BoxStyle{palette::kPaper, 180})
        .place<Picture>("", {30, 30}, crop_art(vegeNo));
    sheet.place<Text>("tx", {450, 70}, Size{720, 430}, planting_advice(vegeNo),
                      TextStyle{.size = 54, .align = Align::left});
    sheet.place<Text>("prompt", {40, 510}, Size{kBoard.w - 80, 100}, _("Press WATCH to see how it is done."),
                      TextStyle{.size = 48, .color = palette::kDeepLeaf});
}

ExplanationPanel::ExplanationPanel(const Place& place, PlantingFigures figures) : Widget{place} {
    // Reaches from 416 to 840, over the beds centred at 518 and 746, and leaves the one at 290 in
    // sight for the demonstration.
    constexpr Rect kSheet{300, 416, 1220, 424};
    Panel& sheet = this->place<Panel>("", kSheet.corner(), kSheet.size());
    // Both pages are built at once on the same sheet, and the frames below only show one and hide
    // the other.
    Node& order = sheet.place("");
    Node& scoring = sheet.place("");

    picture_order(order, figures, {kSheet.w / 2, 170});
    order.place<Text>("menu_ex", {50, 274}, Size{kSheet.w - 100, 130}, order_in_words(figures.method),
                      TextStyle{.size = 44});
    order.place<PushButton>("male_next1_btn", {kSheet.w, kSheet.h / 2}, button::right(), cue_to("p1", "a3"));
    scoring.place<Text>("text", {90, 60}, Size{kSheet.w - 180, 300},
                        _("Do as many as you can before time runs out. Each wrong button takes one away. Good work "
                          "brings a better harvest."),
                        TextStyle{.size = 50});
    scoring.place<PushButton>("male_return2_btn", {0, kSheet.h / 2}, button::left(), cue_to("p1", "a2"));
    // Opens on the order of the buttons. Each page's frame sets both nodes, so it does not matter
    // which page was up before.
    at(1).jump("a2");
    at(4, "a2").show(order).hide(scoring);
    at(5, "a3").hide(order).show(scoring);
}

PlantingResultPanel::PlantingResultPanel(const Place& place, int vegeNo, const PlantingWork& work,
                                         const PlantingResult& result)
    : Node{place} {
    const std::array<Words, 3> verdicts{_("A thin field. Find the rhythm next time!"), _("Good, steady work!"),
                                        _("A beautiful field!")};
    Panel& sheet = this->place<Panel>("", kBoard.corner(), kBoard.size());
    // The grade must be 1, 2 or 3, as at() throws for anything else.
    sheet.place<Text>("verdict", {40, 56}, Size{kBoard.w - 80, 110}, verdicts.at(result.grade - 1), heading_style(62));
    sheet.place<Picture>("koumoku", {110, 170}, crop_art(vegeNo));
    for (int star = 1; star <= 3; ++star) {
        const Point where{20.0 + 120 * star, 540};
        // A pale star is laid down in all three places, and the orange ones grow over it. With
        // grade 2, orange stars start at 400 ms and at 600 ms would come the third, which is
        // skipped and stays pale.
        sheet.place<Picture>("", where, "ui/kit#glyph-star", 1.7).tinted(palette::kPaper);
        if (star > result.grade) continue;
        sheet.place<Picture>("", where, "ui/kit#glyph-star", 0)
            .tinted(palette::kOrange)
            .tween({.scale = 2}, Easing::HIDE_DURATION, {.ease = Easing::backOut, .delay = 200_ms * star});
    }
    // The name goes to the number and not to the caption. The tops below are 140 apart and a line
    // is 124 high, which leaves 16 between lines.
    const auto write_line = [&sheet](std::string_view name, double top, const Words& caption, int number, Color color) {
        Box& line = sheet.place<Box>("", {520, top}, Size{640, 124}, BoxStyle{color, 28});
        line.place<Text>("caption", {32, 0}, Size{400, 124}, caption, TextStyle{.size = 52, .align = Align::left});
        line.place<Text>(name, {420, 0}, Size{188, 124}, std::to_string(number),
                         TextStyle{.size = 76, .align = Align::right, .weight = Weight::heavy});
    };
    // Carrots are the crop that is thinned, so their count is of seedlings pulled and not planted.
    write_line("amount_nm", 186, vegeNo == kCarrot ? _("Thinned") : _("Planted"), work.ok_count, palette::kPaper);
    write_line("error_nm", 326, _("Misses"), work.miss_count, palette::kPaper);
    write_line("point_nm", 466, _("Score"), result.score, palette::kMaize);
}

}  // namespace tefo
