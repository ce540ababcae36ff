/*
 * Builds the talk at a stall: booth, trader, price header and a masked column of speech bubbles.
 * The constructor lays out all lines at once but hidden, and timers reveal them in turn, so the
 * scroll stops in line_scr are complete from the start. Arrows step through those stops by
 * scr_ptr, while on a phone dragging moves the column freely between the first and the last stop.
 * A hidden rehearsal with the same opening picture can be placed beforehand.
 */
#include "scenes/planning/survey/shop_dialogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenes/planning/family.h"
#include "scenes/planning/survey/stall.h"
#include "stage/painter.h"
#include "stage/stage.h"
#include "ui/crops.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {
namespace {

constexpr Rect kHeader{384, 14, 1190, 164};
constexpr Rect kColumn{384, 196, 1190, 866};
constexpr double kFirstLineTop = 30;
constexpr double kBetweenLines = 30;
constexpr double kPortrait = 130;
constexpr double kBubbleWidth = 970;
constexpr double kPadding = 35;
constexpr Duration kBetweenReveals = 1100_ms;
constexpr int kPriceBoxes = 10;

// Levels count from 1; at() throws for a level outside 1 to 3.
Words price_words(int level) {
    return std::array{_("Low price"), _("Middling price"), _("High price")}.at(level - 1);
}

constexpr Point kTrader{1780, 1060};

/// The crop, its name and its price, over the column.
void place_header(Node& into, int vegeNo, double price) {
    constexpr Size kBox{44, 56};
    constexpr double kPriceLeft = 660;
    Panel& header = into.place<Panel>("LINE_HEADER", kHeader.corner(), kHeader.size(), Panel::Border::none);
    header.covers = true;
    header.place<Picture>("", {20, 7}, crop_art(vegeNo), 0.5);
    header.place<Text>("name", {184, 0}, Size{kPriceLeft - 200, kHeader.h}, crop_name(vegeNo),
                       TextStyle{.size = 60, .align = Align::left, .weight = Weight::heavy});
    header.place<Text>("price_txt", {kPriceLeft, 12}, Size{494, 66}, price_words(market_price_level(price)),
                       TextStyle{.size = 46, .color = palette::kDeepLeaf});
    // A box is filled only when the price reaches its whole number, so 6.5 fills six of the ten.
    for (int box = 1; box <= kPriceBoxes; ++box) {
        const BoxStyle look =
            box <= price ? BoxStyle{palette::kMaize, 10, palette::kSoil, 4} : BoxStyle{palette::kPaper, 10};
        header.place<Box>(fmt::format("price_box{}", box), {kPriceLeft + (box - 1) * (kBox.w + 6), 86}, kBox, look);
    }
}

/// The trader as the talk begins, drawn from the cast without being a figure on the stage.
class TraderAhead final : public Node {
public:
    TraderAhead(const Place& place, int vegeNo) : Node{place}, rig_{Rig::find(stallholder_of(vegeNo))} {}

    void paint(Painter& painter) const override {
        // Without a rig or without this stance nothing is drawn.
        const Stance* stance = rig_ == nullptr ? nullptr : rig_->stance(kTraderPose);
        if (stance != nullptr)
            rig_->draw(painter, Transform::scaling(static_cast<int>(Facing::left), 1), *stance, "f1");
    }

    static constexpr std::string_view kTraderPose = "pose4";

private:
    const Rig* rig_;
};

}  // namespace

// Repeats what the constructor shows before the first line appears: booth, posed trader, header
// and empty column. A change to that opening picture has to be made in both places.
Node& ShopDialogue::rehearse(Node& host, int vegeNo, double price) {
    Node& ahead = host.place("");
    ahead.visible = false;
    ahead.shows_soon = true;
    ahead.place<Picture>("", {}, "planning/booth");
    ahead.place<TraderAhead>("", kTrader, vegeNo);
    place_header(ahead, vegeNo, price);
    ahead.place<Panel>("", kColumn.corner(), kColumn.size(), Panel::Border::none);
    return ahead;
}

ShopDialogue::ShopDialogue(const Place& place, int vegeNo, int member, Action on_close) : Widget{place} {
    set_layer(layer::kControl + 1);
    sound("p62");
    // Takes a copy of the callback, since the close button below moves from it; the veil therefore
    // has to come first.
    this->place<Veil>("tomei_off_btn").on_click = on_close;
    this->place<Picture>("", {}, "planning/booth");
    Figure& trader = this->place<Figure>("tenin", kTrader, stallholder_of(vegeNo), Facing::left);
    trader.pose(TraderAhead::kTraderPose);
    place_header(*this, vegeNo, data().crop(vegeNo).price);

    Panel& sheet = this->place<Panel>("", kColumn.corner(), kColumn.size(), Panel::Border::none);
    Node& window = sheet.place("");
    // The mask stays on the window while line_in moves behind it.
    window.mask = Rect::of(kColumn.size()).grown(-8);
    line_in = &window.place("line_in");
    line_in->covers = true;
    double top = kFirstLineTop;
    for (const StallLine& line : stall_talk(data(), game().quiz_ans, vegeNo)) {
        const std::string speaker =
            line.number % 2 == 1 ? std::string{family_member(member, game())} : stallholder_of(vegeNo);
        const double height = place_line(line, top, trader, speaker);
        // Must follow place_line, which takes the size of line_scr as the number of lines already
        // placed. If the first line is 200 high, the second stop is 200 + 30 = 230.
        line_scr.push_back(top - kFirstLineTop);
        top += height + kBetweenLines;
    }
    // A stop for each line, which brings it where the first one stood.
    if (line_scr.empty()) line_scr.push_back(0);
    // Reaches a whole column beyond the last line, so that even when that line is scrolled to the
    // top, a press in the empty space below it can still start a drag.
    line_in->hit_area = Rect{0, 0, kColumn.w, top + kColumn.h};

    this->place<PushButton>("close_btn", {1760, 210}, button::close(), std::move(on_close));
    // On a phone the constructor ends here and both arrow pointers stay null, so scroll_by and
    // offer_arrows must not be called there.
    if (off().setup.phone) {
        line_in->on_press = [this] { start_line_y = line_in->y; };
        line_in->on_drag = [this](Point /*by*/) {
            // Measured from where the press began: a column at -200 dragged up by 50 goes to -250.
            // The clamp stops it at the first and the last line.
            line_in->y = std::clamp(start_line_y + stage().pointer().y - stage().pressed_at().y, -line_scr.back(), 0.0);
        };
        return;
    }
    houkou_U = &this->place<PushButton>("houkou_U", {1630, 330}, button::up(), [this] { scroll_by(-1); });
    houkou_D = &this->place<PushButton>("houkou_D", {1630, 990}, button::down(), [this] { scroll_by(1); });
    houkou_D->beckon();
    offer_arrows();
}

double ShopDialogue::place_line(const StallLine& line, double top, Figure& trader, std::string_view speaker) {
    const bool asks = line.number % 2 == 1;
    const Color color = asks ? palette::kSky : palette::kPaleMaize;
    Node& row = line_in->place(fmt::format("line{}", line.number), {0, top});
    row.place<Portrait>("", {asks ? 26 : kColumn.w - 26 - kPortrait, 0}, speaker, kPortrait);

    Node& bubble = row.place("", {asks ? kColumn.w - kBubbleWidth - 30 : 30, 0});
    bubble.place<Box>("fuki_kuchi", {asks ? 4 : kBubbleWidth - 4, 36}, Size{40, 40}, BoxStyle{color, 6}).rotation = 45;
    // Placed before the text so as to lie under it, with its height filled in once the text has
    // been laid out and measured.
    Box& box = bubble.place<Box>("box", {}, Size{kBubbleWidth, 0}, BoxStyle{color, 40});
    const TextStyle style{
        .size = core().language_mode == Language::en ? 60.0 : 54.0, .align = Align::left, .valign = VAlign::top};
    Text& textbox = bubble.place<Text>("textbox", {kPadding, kPadding}, Size{kBubbleWidth - 2 * kPadding, kColumn.h},
                                       line.text, style);
    box.height = textbox.block().extent().h + 2 * kPadding;

    row.visible = bubble.visible = false;
    // The third line finds two entries in line_scr, so its portrait appears after 2200 ms and its
    // bubble after 2300 ms.
    const Duration due = kBetweenReveals * std::ssize(line_scr);
    after(due, [&row] { row.visible = true; });
    // Keeps its own copy of the words, because the list from stall_talk is gone when the timer
    // fires.
    after(due + 100_ms, [&bubble, &trader, asks, words = line.text] {
        bubble.visible = true;
        if (!asks) trader.talk_for(words);
    });
    return box.height;
}

// Relies on offer_arrows having disabled the arrow that would leave the range; at() would throw
// for a stop that does not exist.
void ShopDialogue::scroll_by(int lines) {
    scr_ptr += lines;
    sound("p6");
    line_in->slide({.y = -line_scr.at(scr_ptr)});
    offer_arrows();
}

void ShopDialogue::offer_arrows() {
    // A spent arrow still takes its clicks, so that one click too many does not close the talk.
    const auto offer = [this](PushButton& arrow, int lines) {
        // With five lines the stops are 0 to 4, so at 4 the down arrow is spent, and at 0 the up
        // arrow.
        const bool can = scr_ptr + lines >= 0 && scr_ptr + lines < std::ssize(line_scr);
        arrow.face.visible = arrow.enabled = can;
        arrow.covers = true;
    };
    offer(*houkou_U, -1);
    offer(*houkou_D, 1);
}

}  // namespace tefo
