/*
 * Shows the save slots in a grid and leads from a chosen tile to resuming or deleting that game.
 * "continue" and "delete" pass through `open`, which reads the file again and rebuilds the tiles.
 * A press on a tile goes to `choose`, which acts by the current label. "conf" keeps the grid and
 * the choice and adds the question.
 */
#include "scenes/opening/title/slot_menu.h"

#include "ui/layers.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Rect kSheet{24, 16, 1872, 1044};
constexpr int kColumns = 4;
constexpr double kGap = 10;
constexpr Point kOk{kSheet.w / 2, 966};

/// A bed that waits to be planted.
void place_empty_slot(Node& grid, Point centre, int No) {
    constexpr Color kFaint{0xC4A877};
    Box& bed = grid.place<Box>("", centre + Rect::centred(SlotTile::kSize).corner(), SlotTile::kSize,
                               BoxStyle{palette::kPaper.faded(0.5), 22, kFaint.faded(0.4), 3});
    bed.place<Text>("", SlotTile::kNumber.corner(), SlotTile::kNumber.size(), std::to_string(No),
                    TextStyle{.size = 36, .color = kFaint});
    bed.place<Picture>("", {SlotTile::kSize.w / 2, 112}, "opening/farm#empty-bed");
}

}  // namespace

// Members are built in the order of their declaration. `sheet_` must stay the first, since the
// others are placed in it.
SlotMenu::SlotMenu(const Place& place)
    : Widget{place},
      sheet_{this->place<Veil>("futaMC").parent()->place<Panel>("", kSheet.corner(), kSheet.size())},
      heading_{sheet_.place<Text>("ex1", {120, 46}, Size{kSheet.w - 260, 92}, Words{}, heading_style())},
      grid_{sheet_.place("", {25 + SlotTile::kSize.w / 2, 148 + SlotTile::kSize.h / 2})},
      legend_{sheet_.place("", {60, kOk.y})},
      question_{sheet_.place("", kOk)},
      ok_btn1{sheet_.place<StateButton>("ok_btn1", kOk, button::ok(), "ok_btn")},
      ok_btn2{sheet_.place<StateButton>("ok_btn2", kOk, button::ok(), "ok_btn")} {
    set_layer(layer::kBoard);
    legend_.place<Picture>("", {}, "ui/kit#medal", 0.5).centred();
    legend_.place<Text>("ex2", {40, -30}, Size{420, 60}, _("Finished game"),
                        TextStyle{.size = 38, .align = Align::left});
    question_.place<PushButton>("yesBTN", {-180, 0}, button::yes(), [this] { delete_chosen(); });
    // Going back to "delete" runs `open` again, so the player has to choose a tile anew.
    question_.place<PushButton>("noBTN", {180, 0}, button::no(), cue_to("p1", "delete"));
    sheet_.place<PushButton>("tomei_tojirul_btn", {kSheet.w - 66, 68}, button::close(), [this] {
        sound("p16");
        // Makes up for `open`, which stopped offering it.
        off().main.offer_quit(true);
        go_to("taiki");
    });

    at(1, "taiki").hide(*this);
    at(7, "continue").run([this] { open(_("Which game will you continue?")); });
    at(17, "delete").run([this] { open(_("No room is left. Choose a game to delete.")); });
    at(26, "conf").send(ok_btn2, "off").show(question_).run([this] { ask(); });
}

void SlotMenu::open(const Words& heading) {
    visible = true;
    question_.visible = false;
    ok_btn1.go_to("off");
    ok_btn2.go_to("off");
    heading_.write(heading);
    off().main.offer_quit(false);
    // Another window of the game may have saved since the title read the file.
    core().reload_slots();
    put_file();
}

void SlotMenu::put_file() {
    grid_.remove_children();
    // These point to the tiles just removed, so they must go too, or `choose` would light tiles
    // that are gone.
    tiles_.clear();
    legend_.visible = false;
    for (int index = 0; index < SaveSlots::game_max; ++index) {
        const int No = index + 1;
        const int row = index / kColumns;
        // The grid's origin is the centre of the first tile. Index 5, which is game 6, falls in
        // the second column of the second row.
        const Point centre{(index % kColumns) * (SlotTile::kSize.w + kGap), row * (SlotTile::kSize.h + kGap)};
        const SlotSummary game = core().slots.summary(index);
        if (!game.in_use()) {
            place_empty_slot(grid_, centre, No);
            continue;
        }
        tiles_[No] = &grid_.place<SlotTile>(fmt::format("file{}", No), centre, No, game);
        tiles_[No]->on_click = [this, No] { choose(No); };
        // The legend explains the medal, so one finished game is enough to show it.
        if (game.shuukai == kFinishedGame) legend_.visible = true;
    }
}

void SlotMenu::choose(int No) {
    sel_file_no = No;
    sound("p4");
    for (const auto& [number, tile] : tiles_) tile->light(number == No);
    if (label() == "continue") {
        ok_btn1.offer([this] {
            sound("p1");
            // Read when OK is pressed, so it is the tile chosen last that counts.
            off().continue_game(sel_file_no);
        });
    } else if (label() == "delete") {
        ok_btn2.offer(cue_to("p1", "conf"));
    } else {
        // On "conf" another tile may still be chosen, and the question then names that game.
        ask();
    }
}

void SlotMenu::ask() {
    // Games are numbered from 1 but summaries from 0: game 7 is summary 6.
    heading_.write(filled(_("Delete game {}, “{}”?"), sel_file_no, core().slots.summary(sel_file_no - 1).farmers_name));
}

void SlotMenu::delete_chosen() {
    sound("p1");
    core().delete_game(sel_file_no);
    off().main.go_to(SceneLabel::p0_2);
}

}  // namespace tefo
