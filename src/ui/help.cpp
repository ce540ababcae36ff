/*
 * Builds numbered picture sheets in two forms: a board that opens and closes by label, and a
 * standing sheet shown before play. Both fill their pages through the same two helpers, which
 * keeps the layouts alike. On the board each page owns one frame, and going to that page's label
 * leaves only that page visible. The button sends the board to "on" and itself to "over", and the
 * board's `on_close` brings the button back when the board shuts.
 */
#include "ui/help.h"

#include <fmt/format.h>

#include <algorithm>

#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Rect kSheet{200, 140, 1520, 860};
constexpr Point kPageCorner{60, 170};
constexpr int kFirstPageFrame = 2;

// The first page is plain "on", so a host can open the board without knowing about pages; the next
// ones are "on1", "on2" and so on.
std::string page_label(std::size_t number) {
    return number == 0 ? "on" : fmt::format("on{}", number);
}

Node& place_page(Node& sheet, const Words& title) {
    sheet.place<Text>("title", {110, 56}, Size{kSheet.w - 220, 100}, title, heading_style());
    return sheet.place("ex", kPageCorner);
}

void place_steps(Node& page, const std::vector<HelpBoard::Step>& steps) {
    constexpr double kGap = 24;
    constexpr double kTileHeight = 340;
    constexpr Size kBadge{72, 72};
    // n columns have n - 1 gaps between them, so one gap is added before the division and taken
    // off each column: three steps give 1424 / 3 - 24, about 450.7 each.
    const double width = (HelpBoard::kPage.w + kGap) / static_cast<double>(steps.size()) - kGap;
    int number = 0;
    for (const HelpBoard::Step& step : steps) {
        Box& tile =
            page.place<Box>("", {number * (width + kGap), 0}, Size{width, kTileHeight}, BoxStyle{palette::kPaper, 28});
        Picture& picture = tile.place<Picture>("", {width / 2, kTileHeight / 2}, step.art).centred();
        const Rect drawn = picture.own_bounds();
        // The smaller ratio lets the whole picture fit with 24 free on each side. A picture with
        // empty bounds keeps its scale, since there is nothing to divide by.
        if (!drawn.empty())
            picture.set({.scale = std::min((width - 2 * kGap) / drawn.w, (kTileHeight - 2 * kGap) / drawn.h)});
        // The tile was placed with the count before this increment, so columns start at 0 while
        // badges start at 1.
        tile.place<Box>("", {-10, -14}, kBadge, BoxStyle{palette::kDeepLake, kBadge.w / 2})
            .place<Text>("number", {}, kBadge, std::to_string(++number), TextStyle{.color = palette::kCream});
        tile.place<Text>("words", {0, kTileHeight + kGap}, Size{width, HelpBoard::kPage.h - kTileHeight - kGap},
                         step.words, TextStyle{.size = 42, .valign = VAlign::top});
    }
}

}  // namespace

HelpBoard::HelpBoard(const Place& place) : Widget{place}, sheet_{this->place("", kSheet.corner())} {
    set_layer(layer::kBoard);
    // Shared by the veil and the close button. `on_close` is looked up at the click, so it may be
    // set after construction or left empty.
    const auto close = [this] {
        sound("p16");
        go_to("off");
        if (on_close) on_close();
    };
    Veil& help_tomei = this->place<Veil>("help_tomei");
    help_tomei.on_click = close;
    help_tomei.set_layer(layer::kBackdrop);
    sheet_.place<Panel>("", {}, kSheet.size());
    sheet_.place<PushButton>("close_btn", {kSheet.w - 30, 30}, button::close(), close);
    at(1, "off").hide(*this);
}

Node& HelpBoard::add_page(const Words& title) {
    // Counted before the push below, so it is the new page's index. The third page gets number 2,
    // frame 4 and label "on2", and its return button leads to "on1".
    const std::size_t number = pages_.size();
    Node& page = sheet_.place("");
    at(kFirstPageFrame + static_cast<int>(number), page_label(number)).run([this, number] { show_page(number); });
    if (number > 0) {
        const std::size_t before = number - 1;
        // Until the push below, the last entry is still the page before this one, which now gains
        // its way forward.
        pages_
            .back()
            // On the sheet's edge rather than beyond it, clear of the arrows that a screen keeps at its right edge.
            ->place<PushButton>(fmt::format("help_next{}_btn", before), {kSheet.w - 6, kSheet.h / 2}, button::right(),
                                cue_to("p1", page_label(number)))
            .beckon();
        page.place<PushButton>(fmt::format("help_return{}_btn", before), {-20, kSheet.h / 2}, button::left(),
                               cue_to("p1", page_label(before)));
    }
    pages_.push_back(&page);
    return place_page(page, title);
}

void HelpBoard::add_page(const Words& title, const std::vector<Step>& steps) {
    place_steps(add_page(title), steps);
}

void HelpBoard::show_page(std::size_t number) {
    visible = true;
    off().click_to_continue.help_board = *this;
    for (Node* page : pages_) page->visible = page == pages_[number];
}

Explanation::Explanation(const Place& place, const Words& title, const std::vector<HelpBoard::Step>& steps)
    : Node{place} {
    set_layer(layer::kControl);
    this->place<Veil>("");
    place_steps(place_page(this->place<Panel>("", kSheet.corner(), kSheet.size()), title), steps);
}

// The clicks and the board's `on_close` refer to each other's widget, so both must live as long as
// either can be clicked. The board has a single `on_close`, so a second button on the same board
// would replace the first one's.
HelpButton::HelpButton(const Place& place, HelpBoard& board) : Widget{place} {
    set_layer(layer::kControl);
    PushButton& btn =
        this->place<PushButton>("btn", {}, ButtonLook{_("Help"), {216, 104}, Tone::calm, "ui/kit#glyph-help", true});
    btn.on_click = [this, &board] {
        sound("p1");
        board.go_to("on");
        go_to("over");
    };
    board.on_close = [this] {
        // A scene may have sent the button "off" while the board was open; closing the board must
        // not bring it back then.
        if (label() == "over") go_to("on");
    };
    at(1, "off").hide(btn);
    at(2, "on").show(btn).run([&btn] { btn.hold_down(false); });
    at(4, "over").run([&btn] { btn.hold_down(true); });
}

}  // namespace tefo
