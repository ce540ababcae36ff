/*
 * Builds the two game-over displays: a banner that drops in over a darkened stage, and a sheet
 * with the cause and some advice. Each constructor places its parts and starts their tweens, so
 * creating the node sets it moving.
 */
#include "core/timeline/game_over.h"

#include "stage/palette.h"
#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

GameOverBanner::GameOverBanner(const Place& place) : Node{place} {
    veils = true;
    Box& dusk = this->place<Box>("", {}, kStage.size(), BoxStyle{palette::kInk});
    dusk.alpha = 0;
    dusk.tween({.alpha = 0.6}, 1000_ms);

    constexpr Rect kWords = Rect::centred({1000, 160});
    // Starts above the stage's top edge; the title is its child and travels down with it.
    Picture& ribbon = this->place<Picture>("", {kStage.centre().x, -140}, "ui/game-over#banner");
    ribbon.place<Text>("title", kWords.corner(), kWords.size(), _("Game over"),
                       TextStyle{.size = 108, .color = palette::kCream, .weight = Weight::heavy});
    ribbon.slides = true;
    ribbon.tween({.y = 370}, 1000_ms, {.ease = Easing::backOut, .delay = thirtieths(20)});
}

GameOverComment::GameOverComment(const Place& place, std::string_view comment) : Node{place} {
    constexpr Rect kSheet = Rect::centred({1400, 400});
    // Any comment but "c1" gets the weather texts, while the picture is looked up by the comment
    // itself.
    const bool money = comment == "c1";
    Box& sheet = this->place<Box>("", kSheet.corner(), kSheet.size(), BoxStyle{palette::kCream, 44});
    sheet.place<Picture>("", {290, 200}, "ui/game-over#" + std::string{comment});
    sheet.place<Text>("cause", {590, 22}, Size{770, 150},
                      money ? _("The money has run out.") : _("The weather took the whole harvest."),
                      TextStyle{.size = 52, .color = palette::kPlum, .align = Align::left, .weight = Weight::heavy});
    sheet.place<Text>("advice", {590, 190}, Size{770, 185},
                      money ? _("Next time, count the costs before you spend, and keep something aside.")
                            : _("Drought or flood can strike any farm. It was not your fault: try again."),
                      TextStyle{.align = Align::left, .valign = VAlign::top});
    // Set before the tween, which starts from here: the sheet fades in while rising 60 to the
    // position it was given.
    alpha = 0;
    y += 60;
    tween({.y = place.position.y, .alpha = 1}, Easing::HIDE_DURATION);
}

}  // namespace tefo
