/*
 * Lays out the score sheet: fixed captions and plates in place_sheet(), and over them the named
 * nodes that a caller fills in through public references. Both parts take their places from the
 * same row and column constants, so an icon, its caption and its counter stay in line when a row
 * moves. The arrows run on labels of their own, while the coin is spun by a direct call.
 */
#include "scenes/ending/result_board.h"

#include "core/rules/score.h"
#include "ui/panel.h"

namespace tefo {
namespace {

// The middles of the three rows, and where each column stands.
constexpr double kMoneyRow = 310;
constexpr double kMotivationRow = 570;
constexpr double kTotalRow = 834;
constexpr double kIconX = 560;
constexpr double kCaptionX = 660;
constexpr double kMarkerX = 1236;
constexpr double kCounterX = 1576;

void place_sheet(Node& sheet) {
    const auto caption = [&](double top, double size, Color color, const Words& words) {
        sheet.place<Text>("", {kCaptionX, top}, Size{540, size * 1.4}, words,
                          TextStyle{.size = size, .color = color, .align = Align::left});
    };
    sheet.place<Panel>("", kResultSheet.corner(), kResultSheet.size());
    sheet.place<Text>("title", {484, 70}, Size{800, 92}, _("Your final score"), heading_style(68, Align::left));
    // Each plate reaches from 138 above its row to 102 below: 172 to 412 for money and 432 to 672
    // for motivation, just above the rule at 692.
    for (const double row : {kMoneyRow, kMotivationRow}) {
        sheet.place<Box>("", {470, row - 138}, Size{1390, 240}, BoxStyle{palette::kPaper, 30});
    }
    caption(kMoneyRow - 128, 48, palette::kDeepLake, _("Money"));
    caption(kMoneyRow + 42, 36, palette::kDeepSoil, filled(_("{} points for each tefo"), kPointsPerTefo));
    caption(kMotivationRow - 134, 48, palette::kPlum, _("Motivation"));
    // One heart stands for two points of motivation, hence the doubling.
    caption(kMotivationRow + 46, 36, palette::kDeepSoil,
            filled(_("About {} points a heart"), 2 * kPointsPerMotivation));
    sheet.place<Box>("", {470, 692}, Size{790, 8}, BoxStyle{palette::kDeepSoil, 4});
    sheet.place<Picture>("", {kIconX, kTotalRow - 34}, "ui/kit#medal", 0.95);
    sheet.place<Text>(
        "", {kCaptionX, kTotalRow - 70}, Size{600, 120}, _("Total points"),
        TextStyle{.size = 76, .color = palette::kDeepTomato, .align = Align::left, .weight = Weight::heavy});
}

}  // namespace

void Headers::react(std::string_view pose, std::string_view face) {
    for (Figure* figure : {&man, &man2}) {
        figure->pose(pose, face);
    }
}

ScoreMarker::ScoreMarker(const Place& place) : Widget{place} {
    Picture& arrow = this->place<Picture>("", {}, "ending/crowd#marker");
    at(1, "taiki").set(arrow, {.alpha = 0.25});
    at(7, "on").set(arrow, {.x = -12, .alpha = 1}).run([&arrow] {
        // Twelve passes of 347 ms, the first and eleven repeats, take about 4.2 seconds. An even
        // number of passes ends back at -12, which is why "taiki2" slides the arrow to 0.
        arrow.tween({.x = 14}, 347_ms, {.ease = Easing::quadInOut, .repeat = 11, .yoyo = true});
    });
    at(33, "taiki2").slide(arrow, {.x = 0}, Easing::HIDE_DURATION);
}

ResultBoard::ResultBoard(const Place& place)
    : Node{place},
      headers{this->place<Headers>("headers")},
      icon_01{this->place<Picture>("icon_01", {kIconX, kMoneyRow - 18}, "ui/kit#coin", 1.45)},
      coin_mark{this->place<Text>("coin_mark", {kCaptionX + 350, kMoneyRow - 40}, Size{170, 76}, _("tefo"),
                                  TextStyle{.size = 52, .align = Align::left})},
      kaz{this->place<Text>("kaz", {kCaptionX, kMoneyRow - 76}, Size{330, 126}, "",
                            TextStyle{.size = 92, .align = Align::right, .weight = Weight::heavy})},
      motiva{this->place("motiva", {kIconX, kMotivationRow - 18}).place<MeterFace>("motiva")},
      hart{this->place<HeartGauge>("hart", {kCaptionX + 24, kMotivationRow - 38})},
      sankaku1{this->place<ScoreMarker>("sankaku1", {kMarkerX, kMoneyRow})},
      sankaku2{this->place<ScoreMarker>("sankaku2", {kMarkerX, kMotivationRow})},
      count_p1{this->place<ScoreCounter>("count_p1", {kCounterX, kMoneyRow}, palette::kDeepLake)},
      count_p2{this->place<ScoreCounter>("count_p2", {kCounterX, kMotivationRow}, palette::kPlum)},
      count_p3{this->place<ScoreCounter>("count_p3", {kCounterX, kTotalRow}, palette::kDeepTomato)} {
    Node& sheet = this->place("");
    // The sheet is placed after the members above, so without the backdrop layer it would cover
    // them.
    sheet.set_layer(layer::kBackdrop);
    place_sheet(sheet);
    // Scales the holder node rather than the meter, whose own scale is left alone.
    motiva.parent()->set({.scale = 0.76});
}

void ResultBoard::spin_coin() {
    // Six passes narrow the coin and widen it again three times, about 1.3 seconds in all, and the
    // even count leaves it at its full width.
    icon_01.tween({.scale_x = 0.1}, 217_ms, {.ease = Easing::quadIn, .repeat = 5, .yoyo = true});
}

}  // namespace tefo
