/*
 * Runs the envelope as a timeline of labels. A button sends it to "on", "on2", "ranking" or
 * "language", where one frame opens a fresh sheet under `panel_` and a later frame adds the close
 * button. Closing sends it on to "taiki2" with the idle buttons, or to "loop" with the invitation.
 * Both of these pass through `rest_as`, which clears the sheet away, so that no two sheets stand
 * at once.
 */
#include "scenes/opening/title/envelope.h"

#include "scenes/opening/pointing_hand.h"
#include "scenes/opening/title/coin_page.h"
#include "scenes/opening/title/language_menu.h"
#include "scenes/opening/title/letter.h"
#include "ui/layers.h"
#include "ui/ranking_board.h"

namespace tefo {
namespace {

constexpr std::string_view kEnvelopeArt = "opening/title#envelope";
constexpr Point kLetterCorner{200, 80};
constexpr Point kLanguageCorner{360, 150};
constexpr Point kCoinPageCorner{140, 110};
/// Where the envelope rests once the letter has been read, left of the coin pile.
constexpr Point kLetterAtRest{780, Envelope::kCoinPile.y};

// Hangs a caption across the foot of a thing, centred on it: 200 wide, from x -100 to 100 and from
// y -8 to 54.
void place_tag(Node& thing, const Words& words) {
    constexpr Size kTag{200, 62};
    thing.place<Box>("", {-kTag.w / 2, -8}, kTag, BoxStyle{palette::kDeepLake, kTag.h / 2, palette::kCream, 4})
        .place<Text>("btn_name", {}, kTag, words, TextStyle{.size = 44, .color = palette::kCream});
}

}  // namespace

Envelope::Envelope(const Place& place) : Widget{place} {
    set_layer(layer::kBoard);
    osenai.covers = true;
    osenai.hit_area = kStage;
    place_invitation();
    place_idle_buttons();

    at(1).aplay(3).run([this] { rest_as(nullptr); });
    // With neither this flag nor the next one set, the timeline stops at frame 3 and shows neither
    // look until it is sent to a label.
    at(1).jump_if([this] { return core().open_language_menu_f; }, "language");
    at(1).jump_if([this] { return core().game_start_f; }, "taiki2");
    at(3).astop();
    at(4, "loop").astop().run([this] { rest_as(&invitation_); });

    at(29, "on").aplay(3).run([this] { open_sheet().place<Letter>("", kLetterCorner, [this] { close_letter(); }); });
    // Does the same as the button under the letter's last page, so the letter can be left from any
    // page.
    at(37).run([this] { offer_close("tomei_tojirul_btn", {1700, 100}, [this] { close_letter(); }); });
    at(39).astop();

    // The buttons wait a frame, so that a double click on a close button opens nothing that lies under it.
    at(41, "taiki2").aplay(3).run([this] {
        rest_as(&idle_);
        idle_.enabled = false;
    });
    at(42).run([this] { idle_.enabled = true; });
    at(46).astop();

    at(48, "on2").aplay(3).run([this] { open_sheet().place<CoinPage>("", kCoinPageCorner); });
    at(52).run([this] {
        // Near the page's top right corner: 140 + 1640 - 30 = 1750 across and 110 + 30 = 140 down.
        offer_close("tomei_tojirul_btn2", kCoinPageCorner + Point{CoinPage::kSize.w - 30, 30},
                    [this] { close_panel("p16"); });
    });
    at(53).astop();

    at(55, "ranking").aplay(3).run([this] {
        open_sheet().place<RankingBoard>("ranking", RankingBoard::frame_for(core().ranking.entries().size()).corner());
    });
    at(60).run([this] {
        // Worked out from the same number of entries as the board's frame above, so that the
        // button meets the board's corner however long the ranking is.
        offer_close("tomei_tojirul_btn3", RankingBoard::close_corner_for(core().ranking.entries().size()),
                    [this] { close_panel("p16"); });
    });
    at(61).astop();

    at(62, "language").aplay(3).run([this] {
        // Kept before the menu can change it, since a choice there writes `language_mode` at once.
        // The close button puts this value back.
        bak_language_mode = core().language_mode;
        open_sheet().place<LanguageMenu>("language_sel", kLanguageCorner, [this] {
            core().save_language_mode();
            off().apply_language();
            leave_language_menu("p18");
        });
        // The menu is in sight from frame 62 but takes no presses until frame 64.
        sheet_->enabled = false;
    });
    at(64).run([this] { sheet_->enabled = true; });
    at(68).run([this] {
        offer_close("tomei_tojirul_btn4", kLanguageCorner + Point{LanguageMenu::kSize.w - 30, 30}, [this] {
            // Closing without OK undoes the choice. The title has already followed it, so the
            // language must be applied again as well.
            core().language_mode = bak_language_mode;
            off().apply_language();
            // When the game itself asked for the menu, the language is saved even if the menu is
            // just closed. This must come before `leave_language_menu`, which clears the flag.
            if (core().open_language_menu_f) core().save_language_mode();
            leave_language_menu("p16");
        });
    });
    at(69).astop();
}

void Envelope::place_invitation() {
    Pressable& envelope = invitation_.place<Pressable>("tomei_mail_btn", {960, 806});
    // Set before the button below is made, because that button takes its action from here.
    envelope.on_click = opens("p1", "on");
    Picture& paper = envelope.face.place<Picture>("", {}, kEnvelopeArt, 0.86);
    paper.rotation = -7;
    paper.tween({.y = -14, .rotation = 5}, 950_ms,
                {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
    invitation_
        .place<PushButton>("click_btn", {960, 978}, ButtonLook{_("Open the letter"), {540, 124}}, envelope.on_click)
        .beckon();
    invitation_.place<PointingHand>("", {1200, 960}, -70);
}

void Envelope::place_idle_buttons() {
    // Reaches from x -104 to 104 and from y -150 to 66, so that it takes in both the thing and its
    // tag.
    constexpr Rect kThingAndTag{-104, -150, 208, 216};
    Pressable& mail = idle_.place<Pressable>("tomei_mail2_btn", kLetterAtRest);
    mail.face.place<Picture>("", {0, -56}, kEnvelopeArt, 0.58).rotation = -7;
    place_tag(mail.face, _("Letter"));
    mail.on_click = opens("p18", "on");

    Pressable& coins = idle_.place<Pressable>("tomei_coin_btn", kCoinPile);
    place_tag(coins.face, _("Money"));
    coins.on_click = opens("p19", "on2");
    mail.hit_area = coins.hit_area = kThingAndTag;

    // The two stand one above the other, their captions alike in size, tall enough that the globe and the cup are
    // drawn at full size, a gap apart from the words.
    const auto side_button = [](const Words& caption, std::string_view glyph) {
        return ButtonLook{.caption = caption,
                          .size = {336, 110},
                          .tone = Tone::calm,
                          .glyph = glyph,
                          .glyph_first = true,
                          .caption_size = 46};
    };
    idle_.place<PushButton>("language_btn", {1746, 64}, side_button(_("Language"), "opening/title#globe"),
                            opens("p17", "language"));
    idle_.place<PushButton>("ranking_btn", {1746, 190}, side_button(_("Ranking"), "opening/title#cup"),
                            opens("p17", "ranking"));
}

// Also drops the open sheet and offers quitting again. The cover is away only while the idle
// buttons show.
void Envelope::rest_as(const Node* look) {
    panel_.remove_children();
    invitation_.visible = look == &invitation_;
    idle_.visible = look == &idle_;
    osenai.visible = !idle_.visible;
    off().main.offer_quit(true);
}

// Returns the action for a button and does nothing yet. The views are kept, not the text, so `cue`
// and `label` must outlive the button, as literals do.
Action Envelope::opens(std::string_view cue, std::string_view label) {
    return [this, cue, label] {
        sound(cue);
        go_to(label);
        on_panel(true);
    };
}

Node& Envelope::open_sheet() {
    rest_as(nullptr);
    // Must follow `rest_as`, which has just offered quitting again.
    off().main.offer_quit(false);
    panel_.place<Veil>("");
    Node& sheet = panel_.place("", {0, 60});
    sheet.tween({.y = 0}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
    // Later frames reach the sheet through this, to enable it or to add its close button.
    sheet_ = sheet;
    return sheet;
}

void Envelope::offer_close(std::string_view name, Point corner, Action closed) {
    sheet_->place<PushButton>(name, corner, button::close(), std::move(closed));
}

// Leaves the sheet standing. It is the frame at `label` that removes it through `rest_as`, so a
// new target must do that too.
void Envelope::close_panel(std::string_view cue, std::string_view label) {
    sound(cue);
    go_to(label);
    on_panel(false);
}

// Runs for the close button as well as for the last page, so a letter closed early also counts as
// read.
void Envelope::close_letter() {
    close_panel("p16");
    on_letter_read();
}

void Envelope::leave_language_menu(std::string_view cue) {
    // Reads the flag and clears it in one step. The first departure thus leads to the invitation,
    // and later ones to the idle buttons.
    const bool first_start = std::exchange(core().open_language_menu_f, false);
    close_panel(cue, first_start ? "loop" : "taiki2");
}

}  // namespace tefo
