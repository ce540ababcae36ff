/*
 * Plays a scripted presentation: a board slides up, its title flies in, and seven cards pop up in
 * turn with captions between them. The constructor schedules it all by frame, so the order on
 * screen comes from the frame numbers and not from the order of the calls. A button then leads to
 * the harvest event. The cards take their marks from the same effects that set the reels there.
 */
#include "scenes/production/harvest_intro.h"

#include <array>

#include "core/rules/harvest.h"
#include "scenes/production/chapter.h"
#include "scenes/production/reel.h"
#include "stage/palette.h"
#include "stage/picture.h"
#include "stage/text.h"
#include "ui/buttons.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Rect kBoard{130, 140, 1326, 920};
constexpr int kFlags = 15;

struct Placard {
    int frame;
    Point position;
    Atari event;
    Words name;
};

}  // namespace

HarvestIntro::HarvestIntro(const Place& where) : Scene{where, kHomestead} {
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, ButtonLook{_("START")});
    place_meter();
    script_board();
    script_placards();
    // Each caption comes two frames after the card it speaks of, this one after the group of three
    // at 10 to 12.
    script_caption(14, _("Harvests vary. When everyone has plenty, prices fall."));
    script_caption(21, _("Pests eat the crop, unless you have pesticide."));
    script_caption(26, _("Disease can spread through any field."));
    script_caption(31, _("A drought is rare, but it takes everything."));
    script_caption(36, _("A flood can wash a whole field away. Which of these will this season bring?"));
    at(37).aplay(10);
    at(40).sound("p63").offer(next_btn, "p42", "next_v2");
    at(43).aplay(30);
    at(48).astop();
    at(50, "next_v2").aplay(1).music("taiki");
    at(63).run([this] { cut_to(SceneLabel::p1_16_1); });
}

void HarvestIntro::script_board() {
    kanban.slides = true;
    kanban.place<Panel>("", kBoard.corner(), kBoard.size()).covers = true;
    obj_name =
        &kanban.place<Text>("obj_name", {kBoard.x + 30, 916}, Size{kBoard.w - 60, 136}, "", TextStyle{.size = 48});
    Node& under_p = kanban.place("under_p", {kBoard.centre().x, 286});
    Node& title_com = kanban.place("title_com");
    // The bobbing runs on this inner node, so it does not fight the tween that flies title_com in.
    Node& lettering = title_com.place("", {kBoard.centre().x, 234});
    lettering.place<Text>("title_com", {-600, -54}, Size{1200, 108}, _("What will the harvest be?"), heading_style(72));
    lettering.tween({.y = 228}, 900_ms, {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});

    constexpr std::array kColours{palette::kTomato, palette::kMaize, palette::kLake, palette::kLeaf, palette::kPlum};
    for (int n = 0; n < kFlags; ++n) {
        // Fifteen flags 78 apart run from -546 to 546 about the board's middle, each of the five
        // colours used three times.
        Picture& flag = under_p.place<Picture>(fmt::format("under_p{}", n + 1), {(n - (kFlags - 1) / 2.0) * 78, 0},
                                               "production/harvest#flag");
        flag.tinted(kColours.at(n % kColours.size()));
        // Each flag starts 100 ms after its left neighbour, so a ripple runs along the line.
        at(40).run([&flag, n] {
            flag.tween(
                {.scale_y = 0.5}, 500_ms,
                {.ease = Easing::quadInOut, .delay = 100_ms * (n + 1), .repeat = TweenOptions::kForever, .yoyo = true});
        });
    }

    at(1).aplay(2).hide(kanban).hide(title_com);
    at(2).aplay(10);
    at(6).set(kanban, {.y = kStage.h, .visible = true}).slide(kanban, {.y = 0}).music("p11");
    // Scaled by 8 from (-5000, -1600), lettering at (793, 234) shows at (1344, 272), so the title
    // starts huge yet near its place and shrinks into it.
    at(7).aplay(30).set(title_com, {.x = -5000, .y = -1600, .scale = 8, .visible = true}).run([&title_com] {
        title_com.tween({.x = 0, .y = 0, .scale = 1}, Easing::SHOW_DURATION, {.ease = Easing::backOut});
    });
    at(9).aplay(3);
}

void HarvestIntro::script_placards() {
    constexpr Size kCard{284, 274};
    const std::array<Placard, 7> placards{{
        {10, {493, 479}, Atari::good, _("Good harvest")},
        {11, {793, 479}, Atari::bumper, _("Bumper crop")},
        {12, {1093, 479}, Atari::poor, _("Poor harvest")},
        {19, {343, 769}, Atari::pests, _("Pests")},
        {24, {643, 769}, Atari::disease, _("Disease")},
        {29, {943, 769}, Atari::drought, _("Drought")},
        {34, {1243, 769}, Atari::flood, _("Flood")},
    }};
    int number = 0;
    for (const Placard& placard : placards) {
        // Placed on the scene and not on kanban, so the cards do not slide with the board; each
        // stays hidden until its frame.
        Node& fuda = place(fmt::format("fuda{}", ++number), placard.position);
        fuda.visible = false;
        fuda.place<Box>("", Rect::centred(kCard).corner(), kCard, BoxStyle{palette::kPaper, 28});
        // The card bears the mark that the first reel stops on for this event.
        fuda.place<Picture>("", {0, -36}, mark_art(effects_of(placard.event).stop_no_dt[0]));
        fuda.place<Text>("name", {-kCard.w / 2, 62}, Size{kCard.w, 68}, placard.name, TextStyle{.size = 38});
        at(placard.frame).aplay(3).sound("p62").set(fuda, {.scale = 0, .visible = true}).run([&fuda] {
            fuda.tween({.scale = 1}, Easing::HIDE_DURATION, {.ease = Easing::backOut});
        });
    }
    for (const int frame : {17, 22, 27, 32}) at(frame).aplay(10);
}

void HarvestIntro::script_caption(int frame, const Words& words) {
    // The words are copied, as the caller's text is gone by the time the frame plays.
    at(frame).run([this, words] { obj_name->write(words); });
}

void add_harvest_intro(SceneTable& table) {
    table.add<HarvestIntro>(SceneLabel::p1_16_0);
}

}  // namespace tefo
