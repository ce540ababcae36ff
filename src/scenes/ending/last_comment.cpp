/*
 * Turns the final score into a band and shows that band's ribbon, comment and family pose next to
 * a ladder of the bands. The constructor draws the ladder at once and scripts five frames for each
 * band; frame 5 then jumps to the label of the score's band, whose frame calls award(). Bands
 * count from 1 at the top, and band_of() and rung_of() turn that number into words and a place.
 */
#include "scenes/ending/last_comment.h"

#include "core/rules/score.h"
#include "scenes/ending/result_board.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

constexpr double kMiddle = 930;
// With a pitch of 120 against a height of 112, the rungs stand 8 apart; the sixth starts at 766
// and ends at 878, inside the sheet's bottom edge at 912.
constexpr Rect kFirstRung{1440, 166, 424, 112};
constexpr double kRungPitch = 120;

struct Band {
    Words title;
    Words comment;
    std::string_view cue;
    /// How the family takes it.
    std::string_view pose;
};

Band band_of(int band) {
    const std::array bands{
        Band{_("Market champion"), _("You grow what sells, and you love doing it. Now show your neighbours how!"),
             "p81", "hand-raised"},
        Band{_("Business farmer"), _("So close to the top! A few sharper choices, and you will reach it next time."),
             "p81", "hand-raised"},
        Band{_("Rising farmer"), _("Your farm is on its way. Ask the market every season, and compare every offer."),
             "p82", "pose3"},
        Band{_("Keen learner"), _("A good start. The more you learn before you plant, the better your work will pay."),
             "p82", "pose2"},
        Band{_("Hard worker"),
             _("A modest score, but you can build on it. Ask what the buyers want before you choose your crops."),
             "p63", "pose7"},
        Band{_("First seedling"),
             _("Every farm starts small, and yours came through two seasons. Play again, and let the market guide each "
               "choice!"),
             "p63", "pose7"}};
    // Band 1 is entry 0, and a band outside 1 to 6 makes at() throw.
    return bands.at(band - 1);
}

Rect rung_of(int band) {
    Rect rung = kFirstRung;
    rung.y += (band - 1) * kRungPitch;
    return rung;
}

}  // namespace

LastComment::LastComment(const Place& place, int score) : Widget{place}, hanrei_{this->place("hanrei")} {
    this->place<Panel>("", kResultSheet.corner(), kResultSheet.size()).set_layer(layer::kBackdrop);
    this->place<Text>("title", {kMiddle - 460, 76}, Size{920, 92}, _("After two seasons"), heading_style());
    this->place<ScoreCounter>("count_p1", {kMiddle, 250}, palette::kDeepTomato).write(score);
    Headers& headers = this->place<Headers>("headers");
    place_legend();

    at(1).aplay(10);
    at(5).jump("kekka" + std::to_string(score_band(score)));
    for (int band = 1; band <= static_cast<int>(kScoreBands.size()); ++band) {
        // Band 1 starts on frame 6, just past the jump on frame 5, and band 6 on frame 31. The
        // last call of a band falls three frames in, so its steps stay clear of the next label.
        const int frame = 1 + 5 * band;
        at(frame, "kekka" + std::to_string(band)).run([this, band, &headers] {
            award(band);
            headers.react(band_of(band).pose, band <= 4 ? "f8" : "f2");
        });
        at(frame + 1).sound(band_of(band).cue);
        at(frame + 3).astop();
    }
}

void LastComment::place_legend() {
    hanrei_.place<Text>("", {kFirstRung.x, 84}, Size{kFirstRung.w, 72}, farmer_type_name(game().farmers_type),
                        TextStyle{.size = 46, .color = palette::kDeepSoil});
    int band = 0;
    // Titles are matched to thresholds by position alone, so kScoreBands has to list its scores in
    // the same order as band_of().
    for (const int least : kScoreBands) {
        const Rect rung = rung_of(++band);
        // Layer -2 leaves -1 free for the highlight from award(), which thus covers the plain rung
        // but not its words.
        hanrei_.place<Box>("", rung.corner(), rung.size(), BoxStyle{palette::kPaper, 22}).set_layer(-2);
        hanrei_.place<Text>("", rung.corner() + Point{10, 4}, Size{rung.w - 20, 56}, band_of(band).title,
                            TextStyle{.size = 38, .weight = Weight::heavy});
        hanrei_.place<Text>("", rung.corner() + Point{10, 54}, Size{rung.w - 20, 54}, filled(_("from {}"), least),
                            TextStyle{.size = 36, .weight = Weight::medium});
    }
}

void LastComment::award(int band) {
    const Rect rung = rung_of(band);
    hanrei_.place<Box>("", rung.corner(), rung.size(), BoxStyle{palette::kMaize, 22, palette::kOrange, 5})
        .set_layer(-1);
    hanrei_.place<Picture>("", {rung.x - 8, rung.centre().y}, "ending/crowd#marker", 0.6);

    Node& ribon = place("ribon", {kMiddle, 460});
    ribon.place<Picture>("", {}, "ending/ribbons#r" + std::to_string(band), 0.96);
    ribon.place<Text>("ribon", {-380, -50}, Size{760, 100}, band_of(band).title,
                      TextStyle{.size = 68, .color = palette::kCream, .weight = Weight::heavy});
    ribon.set({.scale = 0.2});
    ribon.tween({.scale = 1}, 733_ms, {.ease = Easing::backOut});

    Text& hyoka =
        place<Text>("hyoka", {kMiddle - 440, 570}, Size{880, 310}, band_of(band).comment, TextStyle{.size = 54});
    hyoka.set({.alpha = 0});
    hyoka.tween({.alpha = 1}, 1133_ms);
}

}  // namespace tefo
