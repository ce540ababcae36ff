/*
 * Draws the rows of the ledger, the harvests above them, the buttons over them and the hand that
 * points at them. All are placed from StepTitle::corner() and kSize, so a change there moves them
 * together. A row is given its step first and its figures after; naming it again wipes the figures
 * and lets new ones be written.
 */
#include "scenes/accounts/ledger.h"

#include "ui/buttons.h"
#include "ui/crops.h"

namespace tefo {
namespace {

constexpr double kRadius = 30;
constexpr double kWordsLeft = 118;
constexpr double kShareWidth = 190;
constexpr double kFiguresTop = 50;
constexpr TextStyle kFigure{.size = 46, .align = Align::left, .weight = Weight::heavy};

Box& place_card(Node& holder, Point corner, Size size) {
    // The shadow lies 8 lower and is placed first. The upper box is returned, so a row can restyle
    // its card without touching the shadow.
    holder.place<Box>("", corner + Point{0, 8}, size, BoxStyle{palette::kInk.faded(0.2), kRadius});
    return holder.place<Box>("", corner, size, BoxStyle{palette::kCream, kRadius});
}

}  // namespace

StepTitle::StepTitle(const Place& place)
    : Widget{place},
      card_{place_card(*this, {}, kSize)},
      content_{this->place("")},
      pointer_{this->place<Picture>("", {kSize.w, kSize.h / 2}, "accounts/coins#pointer")} {
    at(1, "off").hide(pointer_).run([this] { card_.style = {palette::kCream, kRadius}; });
    // The colour is looked up when the frame plays, so it is that of the step named last.
    at(2, "on").show(pointer_).run([this] { card_.style = {Color{0xFFDD7A}, kRadius, look_of(step_).color, 6}; });
}

void StepTitle::name_step(Step step) {
    const StepLook& look = look_of(step);
    step_ = step;
    // Cleared together with the children. If a flag stayed set, the new step's figure would be
    // skipped and its place left empty.
    written_ = {};
    content_.remove_children();
    content_.place<Box>("", {10, 10}, Size{98, 98}, BoxStyle{palette::kWhite, 49, look.color, 6});
    content_.place<Picture>("", {59, 58}, look.art, 0.38);
    // Its tails clear of the crops' pictures on the line below.
    content_.place<Text>("tit", {kWordsLeft, 0}, Size{kSize.w - kWordsLeft - 10, 50}, data().text(look.caption),
                         TextStyle{.size = 40, .color = look.color, .align = Align::left, .weight = Weight::heavy});
    go_to("off");
}

void StepTitle::write_share(std::size_t v, int vegeNo, double amount) {
    // The first figure stands: a repeated call for the same crop returns here, even with another
    // amount. A column other than 0 or 1 makes at() throw.
    if (std::exchange(written_.at(v), true)) return;
    // Column 1 starts at 118 + 190 = 308, with its number at 362. That number's box ends at 488,
    // inside the row's 506.
    const double left = kWordsLeft + kShareWidth * static_cast<double>(v);
    content_.place<Picture>("", {left - 2, kFiguresTop + 3}, crop_art(vegeNo), 0.18);
    content_.place<Text>(look_of(step_).caption + std::to_string(v + 1), {left + 54, kFiguresTop},
                         Size{kShareWidth - 64, 62}, shown_number(amount), kFigure);
}

void StepTitle::write_total(int amount) {
    // Shares its flag with the first crop's share, since both use the same place. Whichever is
    // written first keeps it.
    if (std::exchange(written_[0], true)) return;
    TextStyle style = kFigure;
    if (amount < 0) style.color = palette::kDeepTomato;
    content_.place<Picture>("", {kWordsLeft + 23, kFiguresTop + 30}, "ui/kit#coin", 0.42);
    content_.place<Text>("total", {kWordsLeft + 54, kFiguresTop}, Size{260, 62}, shown_number(amount), style);
}

void place_harvests(Node& screen, const Accounts& accounts) {
    // Two halves of 248 with 10 between them make up the 506 of a row. They end at 286, which is
    // 14 above the first row.
    constexpr Size kHalf{StepTitle::kSize.w / 2 - 5, 90};
    for (std::size_t v = 0; v < accounts.crops.size(); ++v) {
        const CropAccount& crop = accounts.crops.at(v);
        const std::string number = std::to_string(v + 1);
        const Point corner{StepTitle::corner(0).x + (kHalf.w + 10) * static_cast<double>(v), 196};
        place_card(screen, corner, kHalf);
        screen.place<Picture>("vegi_L" + number, corner + Point{6, 6}, crop_art(crop.vegeNo), 0.26);
        screen.place<Text>("crop" + number, corner + Point{82, 10}, Size{kHalf.w - 88, 70},
                           shown_number(whole(crop.crop)) + " kg", TextStyle{.size = 42});
    }
}

Node& place_review_button(Node& holder, std::string_view name, Step step, std::size_t row, Action clicked) {
    constexpr Rect kCard = Rect::centred(StepTitle::kSize);
    // The button is centred on its own origin, so half a card is added to the row's corner: row 0
    // at (18, 300) puts it at (271, 359).
    auto& button = holder.place<Pressable>(name, StepTitle::corner(row) - kCard.corner());
    button.face.place<Box>("", kCard.grown(3).corner(), kCard.grown(3).size(),
                           BoxStyle{palette::kWhite.faded(0), kRadius + 3, palette::kDeepLake, 6});
    // Clear of the words: the farm's steps have short names over two shares, the household's long names over one total.
    const double badge_y = step >= Step::living ? kCard.bottom() - 22 : kCard.y + 22;
    button.face.place<Picture>("", {kCard.right() - 22, badge_y}, "accounts/coins#again");
    button.hit_area = kCard;
    button.on_click = std::move(clicked);
    return button;
}

HurryHint::HurryHint(const Place& place, Clip& com1) : Widget{place} {
    auto& hand = this->place<Picture>("", {}, "ui/kit#pointing-hand", 0.5);
    hand.rotation = -50;

    // The clip rests here, hidden, until it is sent to "on".
    at(1, "taiki").aplay(10).hide(hand);
    at(3).astop();
    at(4, "on").aplay(10);
    for (std::size_t row = 0; row < 3; ++row) {
        const Point tip = StepTitle::corner(row) + Point{StepTitle::kSize.w - 6, 96};
        const int frame = 5 + 4 * static_cast<int>(row);
        // Set a little off the row and then slid to it in the same frame; for row 0, from (558,
        // 426) to (518, 396).
        at(frame).tplay(200).set(hand, {.x = tip.x + 40, .y = tip.y + 30, .visible = true});
        at(frame).slide(hand, {.x = tip.x, .y = tip.y}, 600_ms);
    }
    // The rows use frames 5, 9 and 13, so a fourth would fall on this one. From here the hand
    // stays away until the hint comes back at 36 and the round restarts.
    at(17, "sekashi").aplay(30).hide(hand);
    at(36).send(com1, "on");
    at(37).jump("on");
}

}  // namespace tefo
