/*
 * Compares the surveyed crops one category at a time, as rows of blocks, or as a market picture
 * for the buyers. Timed frames bring in the hand and wire the buttons; from then on choose()
 * drives, recording the category, redrawing the board and jumping to that view's frames. What has
 * been viewed decides which buttons still beckon and when the way on is offered. The crop icons
 * are made once and only slide between rows, so the bars have to come in the order in which the
 * icons were made.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/rules/survey.h"
#include "scenes/planning/chapter.h"
#include "ui/comment_panel.h"
#include "ui/crops.h"
#include "ui/scene.h"

namespace tefo {
namespace {

constexpr Rect kBoard{360, 114, 1220, 816};
constexpr double kFirstRow = 204;
constexpr double kRowHeight = 150;
// In the board's coordinates, like the heading. The heading ends at 52 + 140 = 192, 12 above the
// first row, and four rows end at 804, inside the board's 816.
constexpr Rect kBars{470, kFirstRow, 720, 4 * kRowHeight};
constexpr Rect kHeading{16, 52, kBoard.w - 32, 140};
// Blocks stand 720 / 10 = 72 apart and are 66 wide, which leaves a gap of 6.
constexpr int kBlocks = 10;
constexpr Point kFirstButton{178, 280};
constexpr Size kButton{300, 140};
constexpr double kButtonPitch = 200;
/// The look of a category that is not offered.
constexpr double kResting = 0.45;
/// Low enough for the hand, lying on its side, to be wholly out of sight.
constexpr double kHandAway = kStage.h + 120;

struct View {
    // Names the view's frames on the timeline: the constructor sets it and choose() jumps to it.
    std::string_view label;
    Words name;
    /// Whether a long bar is good or bad.
    Words reading;
    Color color;
    // Shown large in the heading and small on each filled block.
    std::string_view glyph;
    /// The bars stand shortest first, so the best crop is on the top row, or on the bottom one when long is good.
    bool long_is_better = false;
};

// Rows must stand in the order of `Category`, whose value is the index.
const View& view_of(Category category) {
    static const std::array<View, kCategories.size()> kViews{{
        {"tech2", _("How hard"), _("A short bar is better: the crop is easier to grow."), palette::kPlum,
         "ui/kit#input-hoe"},
        {"cost2", _("Growing cost"), _("A short bar is better: less of the income goes on costs."),
         palette::kDeepTomato, "ui/kit#input-seed"},
        {"price2", _("Market price"), _("A long bar is better: each kilo fetches more."), palette::kDeepLeaf,
         "ui/kit#coin", true},
        {"retailers2", _("Who buys"), _("A crop earns only when somebody buys."), palette::kDeepLake, "ui/kit#medal"},
    }};
    return kViews.at(static_cast<std::size_t>(category));
}

/// Shows a picture of the kit at a given height.
void show_glyph(Picture& picture, std::string_view glyph, double height) {
    // The picture has to be shown before it is measured, as the scale comes from its height: one
    // 160 high, wanted at 80, is scaled by 0.5.
    picture.show(glyph);
    picture.set({.scale = height / picture.own_bounds().h});
}

/// A picture of the kit on a cream disc.
Picture& place_badge(Node& host, Point centre, double width) {
    // The picture comes back with nothing on it; the caller fills it with show_glyph().
    const Rect disc = Rect::centred({width, width});
    host.place<Box>("", centre + disc.corner(), disc.size(), BoxStyle{palette::kCream, width / 2, palette::kMaize, 5});
    return host.place<Picture>("", centre);
}

/// The four surveyed crops side by side, in each of the categories that the player thought of in the quiz.
class ComparisonGraph final : public Scene {
    Picture& easel = place<Picture>("", {}, "planning/notes#easel");
    Panel& board = place<Panel>("", kBoard.corner(), kBoard.size());
    Box& heading = board.place<Box>("", kHeading.corner(), kHeading.size(), BoxStyle{palette::kDeepSoil, 24});
    Text& com = board.place<Text>("com", {164, kHeading.y}, Size{kBoard.w - 200, kHeading.h}, Words{},
                                  TextStyle{.size = 48, .color = palette::kCream, .align = Align::left});
    Picture& emblem = place_badge(board, {88, kHeading.centre().y}, 116);
    // These three share one corner and take turns: the opening hint, the bars, and the market
    // picture with its trader.
    Node& grparea = board.place("grparea", kBars.corner());
    Node& intro = board.place("intro", kBars.corner());
    Node& retailers = board.place("retailers", kBars.corner());
    Figure& officer = place<Figure>("man", {1780, 960}, "officer", Facing::left);
    Picture& market = retailers.place<Picture>("", {20, 4}, "planning/notes#market");
    Figure& trader = retailers.place<Figure>("man", {kBars.w - 110, 302}, "stallholder-3", Facing::left, 0.47);
    Picture& pointer = place<Picture>("", {kBoard.x - 8, 0}, "planning/notes#pointer");
    Picture& hand = place_hand();
    StateButton& next_btn2 = place<StateButton>("next_btn2", button::kNextCorner, button::next(), "next_btn");
    CommentPanel& next_ex = place<CommentPanel>("next_ex", {}, CommentPanel::Variant::plain,
                                                _("Keep your best two in mind. Press NEXT to vote."));
    // In the order of the season's crops, whatever row each icon has slid to; put_part_grp()
    // counts on it.
    std::vector<Node*> icons_;
    /// Of the categories that are offered.
    std::map<Category, PushButton*> buttons_;
    // Holds just categories chosen by a button, so it can be compared in size with buttons_.
    std::set<Category> viewed_;
    std::optional<Category> shown_;

public:
    explicit ComparisonGraph(const Place& where) : Scene{where, "family-room"} {
        place_meter();
        place_icons();
        place_buttons();
        com.write(_("Which two crops will pay best?"));
        show_glyph(emblem, "ui/kit#coin", 80);
        pointer.visible = false;
        intro.place<Picture>("", {kBars.w / 2, 170}, "planning/vote-steps#takings").centred();
        intro.place<Text>("com0", {20, 320}, Size{kBars.w - 20, 270},
                          _("Press each button on the left to compare the four crops."),
                          TextStyle{.size = 54, .color = palette::kDeepLake});
        retailers.place<Text>(
            "com", {20, 320}, Size{kBars.w - 20, 276},
            _("Shops and schools here buy vegetables every day. Export crops wait for a buyer who may never come."),
            TextStyle{.size = 48});
        trader.pose("pose4");

        // The map is sorted, so this is the topmost button on offer, which need not be the first
        // of the column. It relies on the quiz having weighed at least one category.
        const Look pointing{.y = buttons_.begin()->second->y};
        const Look hand_away{.y = kHandAway};
        at(1).aplay(3).hide(retailers);
        at(3).pose(officer, "pose5");
        at(5).aplay(10).sound("p47").slide(hand, pointing, Easing::HIDE_DURATION);
        // Clicks do nothing until this frame. The category is copied into each handler, since the
        // loop's own variable is gone by the time of a click.
        at(11).run([this] {
            for (const auto& [category, button] : buttons_)
                button->on_click = [this, chosen = category] { choose(chosen); };
        });
        at(12).slide(hand, hand_away);
        at(13).run([this] { show_buttons(); });
        at(17).astop();
        for (const Category category : kCategories) {
            // Views start six frames apart, at 29, 35, 41 and 47. The longest stops five frames
            // in, at 52, so none runs into the next or into the ending at 54.
            const int frame = 29 + 6 * static_cast<int>(category);
            at(frame, view_of(category).label).aplay(10).sound("p4").slide(hand, hand_away);
            if (category == Category::retailers) {
                at(frame).face(trader, "f2");
                at(frame + 4).face(trader, "f4");
                at(frame + 5).astop();
            } else {
                at(frame + 2).sound("p49");
                at(frame + 4).astop();
            }
        }
        // Reached by its label from the NEXT button, as each view stops before it.
        at(54, "next_v22").aplay(3).run([this] { enabled = false; });
        at(67).run([this] { cut_to(SceneLabel::p1_13_0); });
    }

private:
    void place_icons() {
        for (const int vegeNo : game().shop_vegetable) {
            const auto row = static_cast<int>(icons_.size());
            // Rows are numbered from the icons made so far: the third crop is "vege23" at 204 + 2
            // * 150 = 504.
            Node& icon = board.place(fmt::format("vege2{}", row + 1), {20, kFirstRow + row * kRowHeight});
            icon.place<Box>("", {-4, 6}, Size{446, kRowHeight - 12}, BoxStyle{palette::kPaper, 24});
            icon.place<Picture>("", {6, 12}, crop_art(vegeNo), 0.42);
            icon.place<Text>("name", {144, 0}, Size{284, kRowHeight}, crop_name(vegeNo),
                             TextStyle{.size = 48, .align = Align::left});
            icons_.push_back(&icon);
        }
    }

    /// Pointing in from the right, so that it leaves the caption of the button it points at in sight.
    Picture& place_hand() {
        Picture& made =
            place<Picture>("hand", {kFirstButton.x + kButton.w / 2 - 6, kHandAway}, "ui/kit#pointing-hand", 0.8);
        made.rotation = -90;
        return made;
    }

    void place_buttons() {
        for (const Category category : kCategories) {
            const int number = static_cast<int>(category);
            PushButton& button = place<PushButton>(fmt::format("cate_btn2{}", number + 1),
                                                   kFirstButton + Point{0, number * kButtonPitch},
                                                   ButtonLook{view_of(category).name, kButton});
            // A category that the quiz did not weigh stays in sight, so that the player learns that it exists, but
            // takes no click.
            if (is_weighed(game().quiz_ans, category)) {
                // Left out of this map, a category is neither wired to a click nor waited for
                // before the way on opens.
                buttons_[category] = &button;
            } else {
                button.alpha = kResting;
            }
        }
        // The hand was placed before the buttons and would otherwise lie beneath them.
        hand.bring_to_front();
    }

    // Holds down the button of the view on show and lets those not yet viewed beckon. Before the
    // first choice nothing is on show, so no button is held.
    void show_buttons() {
        for (const auto& [category, button] : buttons_) {
            button->hold_down(category == shown_);
            button->beckon(!viewed_.contains(category));
        }
    }

    void choose(Category category) {
        // A second click on the view in sight must not clear its bars and grow them afresh.
        if (category == shown_) return;
        shown_ = category;
        // Recorded before the buttons are refreshed, so that the one just clicked stops beckoning.
        viewed_.insert(category);
        show_buttons();
        const View& view = view_of(category);
        com.write(view.reading);
        heading.style.fill = view.color;
        show_glyph(emblem, view.glyph, 80);
        pointer.set({.y = buttons_.at(category)->y, .visible = true});
        intro.visible = false;
        retailers.visible = category == Category::retailers;
        // Takes the old bars away along with their gold rim, which is placed among them.
        grparea.remove_children();
        // The buyers have no bars, so here the icons keep the order that the last graph gave them.
        if (category != Category::retailers) put_part_grp(category);

        go_to(view.label);
        off().cues.stop_all();
        sound("p48");
        // Three seconds let the last graph finish: its rim is fully in at 2500 + 300 = 2800 ms.
        // With three categories on offer, the third different one starts this wait.
        if (viewed_.size() == buttons_.size()) after(3000_ms, [this] { on_next_btn2(); });
    }

    // Draws one row for each crop and slides the crop's icon beside it. A bar's `place` is its row
    // from the top: at place 2 the icon goes to 504 and the blocks to 204 + 320 = 524, which
    // leaves 20 clear above and below them.
    void put_part_grp(Category category) {
        constexpr Size kBlock{66, 110};
        std::size_t row = 0;
        const auto bars = graph_bars(game(), data(), category);
        for (const GraphBar& bar : bars) {
            icons_.at(row++)->slide({.y = kFirstRow + bar.place * kRowHeight});
            for (int i = 0; i < kBlocks; ++i) {
                Box& block =
                    grparea.place<Box>("", {i * kBars.w / kBlocks, bar.place * kRowHeight + 20}, kBlock,
                                       BoxStyle{i < bar.blocks ? view_of(category).color : palette::kPaper, 14});
                // Blocks past the bar's length stay plain, as a pale track: a length of 3 fills
                // blocks 0 to 2. Ten or more fills the row.
                if (i < bar.blocks)
                    show_glyph(place_badge(block, Rect::of(kBlock).centre(), 58), view_of(category).glyph, 38);
                // Blocks appear from left to right, the first after 1000 ms and the tenth after
                // 1000 + 9 * 150 = 2350 ms, in step on each row.
                block.visible = false;
                block.after(1000_ms + 150_ms * i, [&block] { block.visible = true; });
            }
        }
        // Shortest stands first, so with four bars the best is place 3 when long is good and place
        // 0 otherwise.
        mark_best(view_of(category).long_is_better ? static_cast<int>(bars.size()) - 1 : 0);
    }

    /// A gold rim round the row that does best, the same mark on every view, once its bars have grown.
    void mark_best(int place) {
        constexpr double kAround = 8;
        // The rim is placed among the bars, whose origin is 470 into the board, so -470 brings it
        // back to the board's left side. It then starts at 16 - 8 = 8 and ends at 8 + 1196 = 1204,
        // level with the heading's right side.
        const Rect row{-kBars.x, place * kRowHeight, kBoard.w - 2 * kHeading.x, kRowHeight};
        Box& rim =
            grparea.place<Box>("best", Point{row.x + kHeading.x - kAround, row.y + 2},
                               Size{row.w + 2 * kAround - 8, row.h - 4}, BoxStyle{{0, 0}, 28, palette::kMaize, 7});
        rim.place<Picture>("", {row.w + kAround - 44, row.h / 2}, "ui/kit#medal", 0.42).centred();
        rim.set({.alpha = 0});
        // The delay of 2500 ms falls 150 ms after the last block.
        rim.tween({.alpha = 1}, 300_ms, {.delay = 1000_ms + 150_ms * kBlocks});
    }

    // Can be called more than once, as going back to a view after the last one starts another
    // wait; only a button still at "off" is offered.
    void on_next_btn2() {
        if (next_btn2.label() != "off") return;
        next_ex.go_to("on");
        offer(next_btn2, "p42", "next_v22");
    }
};

}  // namespace

void add_comparison_graph(SceneTable& table) {
    table.add<ComparisonGraph>(SceneLabel::p1_12_4);
}

}  // namespace tefo
