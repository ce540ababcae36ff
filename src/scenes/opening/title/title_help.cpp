/*
 * Builds the four pages of the title's help board, each with a title, a picture and a line or two
 * of words. add_page() sets out the common layout and hands back the empty ground, on which
 * add_title_help() then places figures, kit pictures and signs. The pages on how to play and on
 * the households are filled together in one loop over the farmer types; the score and the saving
 * pages follow.
 */
#include "scenes/opening/title/title_help.h"

#include "ui/buttons.h"
#include "ui/figure.h"
#include "ui/help.h"
#include "ui/panel.h"
#include "ui/portrait.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

constexpr Size kPicture{HelpBoard::kPage.w, 450};

/// Gives the ground on which the page's picture is put together.
Node& add_page(HelpBoard& board, const Words& title, const Words& words) {
    Node& page = board.add_page(title);
    // The words start 16 below the picture, at 450 + 16 = 466, and keep 40 clear on either side.
    page.place<Text>("words", {40, kPicture.h + 16}, Size{kPicture.w - 80, 170}, words, TextStyle{.size = 48});
    return page.place<Box>("", {}, kPicture, BoxStyle{palette::kPaper, 28});
}

}  // namespace

void add_title_help(HelpBoard& board) {
    Node& family = add_page(board, _("How to play"),
                            _("You run a family farm for two seasons. When someone speaks, press anywhere to go on."));
    Node& types = add_page(board, _("Four households"),
                           _("Each has its own savings, costs and strengths. Any of them can do well."));
    // Runs over the consecutive type numbers 1 to 4 and fills two pages at once, so both grounds
    // are made before it.
    for (int type = kYouths; type <= kSeniors; ++type) {
        family
            .place<Figure>(fmt::format("man{}", type), {190.0 * type - 30, 426}, cast::farmer_of(type), Facing::right,
                           0.62)
            .pose(type % 2 == 0 ? "pose4" : "taiki");
        // The columns start at 40, 380, 720 and 1060. Each is 300 wide, which leaves 40 between
        // them, and the 280 wide portrait sits 10 in.
        const double left = 340.0 * type - 300;
        types.place<Portrait>(fmt::format("cast_all{}", type), {left + 10, 40}, cast::farmer_of(type), 280);
        types.place<Text>("name", {left, 336}, Size{300, 84}, farmer_type_name(type), TextStyle{.size = 52});
    }
    family.place<Picture>("", {1130, 170}, "ui/kit#go-on", 2.4);
    family.place<Picture>("", {1160, 210}, "ui/kit#pointing-hand", 1.3).rotation = -20;

    Node& score =
        add_page(board, _("Your score"), _("Money and motivation both count. Take care: debt ends the game."));
    score.place<Picture>("", {250, 340}, "opening/farm#savings", 1.3);
    score.place<Text>("", {430, 160}, Size{120, 140}, "+", TextStyle{.size = 110});
    score.place<Picture>("", {700, 225}, "ui/kit#heart-on", 4.6);
    score.place<Text>("", {870, 160}, Size{120, 140}, "=", TextStyle{.size = 110});
    score.place<Picture>("", {1160, 225}, "opening/title#cup", 4.4);

    Node& saving = add_page(board, _("Stopping and coming back"),
                            _("The button at the top left saves your game. The blue house takes you back to it."));
    saving.place<PushButton>("", {300, 225}, button::corner(_("Save & exit"))).set({.scale = 1.6});
    saving.place<Picture>("", {630, 225}, "ui/kit#glyph-arrow", 2).tinted(palette::kSoil);
    saving.place<Picture>("", {1040, 384}, "opening/title#continue-house");
}

}  // namespace tefo
