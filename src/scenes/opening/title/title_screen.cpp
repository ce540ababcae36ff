/*
 * Plays the title as a timeline of labelled stretches. On a first showing it halts at frame 21
 * until the letter has been read; with game_start_f set it jumps from frame 1 to in2, where the
 * coins fall and the houses come on. A chosen house goes through choose() and then either starts a
 * new game, which plays from start and cuts to p0_2, or opens the slot menu. File notices are
 * taken from the core when the screen is built and again when the envelope's panel opens or
 * closes.
 */
#include "scenes/opening/title/title_screen.h"

#include <array>

#include "scenes/opening/chapter.h"
#include "scenes/opening/look.h"
#include "scenes/opening/title/file_notice.h"
#include "scenes/opening/title/title_help.h"

namespace tefo {
namespace {

/// Between the quit button and the help button.
constexpr Point kFileNotices{260, 14};

}  // namespace

TitleScreen::TitleScreen(const Place& where) : Scene{where, "valley"} {
    place_logo();
    place_farmers();
    add_title_help(help_board);

    futo.on_panel = [this](bool open) {
        help_btn.visible = !open;
        greet();
        // Choosing a language reads that language's data files.
        show_file_notices();
    };
    futo.on_letter_read = [this] { go_to("in2"); };
    house_view.on_choose = [this] {
        choose(house_view);
        start_new_game();
    };
    house_view2.on_choose = [this] {
        choose(house_view2);
        go_to("next_v");
        fileMN.go_to("continue");
    };

    at(1).aplay(3).jump_if([this] { return core().game_start_f; }, "in2");
    at(3).run([this] { greet(); });
    // Sends the envelope into its loop only while it has no label, so one that has already moved
    // on is not thrown back.
    at(13).run([this] {
        if (futo.label().empty()) futo.go_to("loop");
    });
    at(21).astop();

    at(23, "in2").aplay(3).send(help_btn, "on").send(ok_btn, "off").run([this] { drop_coin(); });
    // The second house goes to a1 when there are no saved games and to a2 otherwise. choose()
    // keeps to the same test.
    at(27).send(house_view, "a2").run([this] { house_view2.go_to(core().game_count() == 0 ? "a1" : "a2"); });
    at(29).astop();

    at(31, "next_v").aplay(3).offer(ok_btn, [this] {
        sound("p1");
        // choose() sends house_view to a2 before the chosen house goes to a3, so a3 here means
        // that a new game was chosen last.
        if (house_view.label() == "a3") return start_new_game();
        fileMN.go_to("continue");
    });
    at(37).astop();

    at(39, "start").aplay(3).send(ok_btn, "over").send(help_btn, "off").run([this] { greet(); });
    at(49).run([this] { cut_to(SceneLabel::p0_2); });
    show_file_notices();
}

void TitleScreen::show_file_notices() {
    const std::vector<FileNotice> notices = core().take_file_notices();
    if (notices.empty()) return;
    // A sheet that still stands makes way, since the new one takes the same place. With no new
    // notices it is left alone.
    if (notices_) notices_->remove();
    notices_ = place<FileNoticeSheet>("file_notices", kFileNotices, notices);
}

void TitleScreen::place_logo() {
    Node& title = place("title", {960, 0});
    title.place<Picture>("", {-10, 226}, "opening/title#logo");
    title.place<Picture>("", {0, 384}, "opening/title#ribbon")
        .place<Text>("tagline", {-440, 0}, Size{880, 86}, _("Ask the market. Then plant."), kLightWords);
    if (core().game_start_f) return;
    title.set({.y = -60, .alpha = 0});
    title.slide({.y = 0, .alpha = 1});
}

void TitleScreen::place_farmers() {
    // The pile of coins stands in the gap between the pairs, clear of the woman's hem.
    constexpr std::array<Point, 4> kFeet{{{665, 868}, {790, 846}, {1165, 846}, {1280, 868}}};
    int type = 0;
    for (const Point feet : kFeet) {
        ++type;
        const Facing inwards = feet.x < kStage.centre().x ? Facing::right : Facing::left;
        farmers_.push_back(&place<Figure>(fmt::format("man{}", type), feet, cast::farmer_of(type), inwards, 0.52));
    }
    for (Figure* farmer : farmers_) farmer->face("f7");
}

void TitleScreen::greet() {
    for (Figure* farmer : farmers_) farmer->pose("in");
}

void TitleScreen::drop_coin() {
    constexpr std::array kColumns{11, 20, 11};
    constexpr double kColumnStep = 68;
    constexpr double kRowStep = 12;
    constexpr double kScale = 0.68;
    constexpr double kFallHeight = 700;
    constexpr Duration kBetweenCoins = 40_ms;
    constexpr Duration kFall = 2000_ms;
    // The letter may lead to in2 more than once, but the coins are placed only the first time.
    if (std::exchange(drop_coin_f, true)) return;
    const Point foot = Envelope::kCoinPile + Point{0, 4};
    // The area starts one scaled column step, 68 * 0.68 = 46.24, to the left of the foot, so that
    // the middle column stands right over it.
    coinArea.set({.x = foot.x - kColumnStep * kScale, .y = foot.y, .scale = kScale});
    // The coins that lie about the columns gather while the first ones fall.
    for (auto [node, art] :
         {std::pair{&pile_ground_, "opening/title#pile-ground"}, std::pair{&pile_front_, "opening/title#pile-front"}}) {
        Picture& loose = node->place<Picture>("", foot, art, kScale);
        loose.alpha = 0;
        loose.tween({.alpha = 1}, kFall, {.ease = Easing::quadIn});
    }
    Duration delay;
    double left = 0;
    for (const int rows : kColumns) {
        for (int row = 1; row <= rows; ++row) {
            // Three lays, each a little aside from the one below, so that a column looks stacked by hand.
            const std::string art = fmt::format("opening/title#pile-coin-{}", 1 + (row * 2 + rows) % 3);
            // Both 11 and 20 leave 2 when divided by 3, so in each column the art runs 2, 1, 3
            // from the bottom up and repeats.
            Picture& coin = coinArea.place<Picture>("", {left, -kFallHeight}, art);
            coin.alpha = 0;
            coin.tween({.y = -kRowStep * row, .alpha = 1}, kFall, {.ease = Easing::strongIn, .delay = delay});
            // The delay runs on from column to column: the last of the 42 coins starts after 41 *
            // 40 = 1640 ms and lands at 3640 ms.
            delay = delay + kBetweenCoins;
        }
        left += kColumnStep;
    }
}

void TitleScreen::choose(House& house) {
    off().cues.stop_all();
    sound("p1");
    house_view.go_to("a2");
    if (core().game_count() != 0) house_view2.go_to("a2");
    house.go_to("a3");
}

void TitleScreen::start_new_game() {
    core().new_game();
    // Can be told only after new_game(): a negative game_ptr opens the slot menu at delete, and
    // the timeline does not go on to start.
    if (core().game_ptr < 0) return fileMN.go_to("delete");
    go_to("start");
}

void add_title_screen(SceneTable& table) {
    table.add<TitleScreen>(SceneLabel::p0_0);
}

}  // namespace tefo
