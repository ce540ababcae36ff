/*
 * Runs the market street, where each of four family members is sent to one of ten stalls and hears
 * about its crop. A tap goes to click_shop, which records the crop in the game, has the stall
 * receive the member and a second later opens the talk; closing the talk leads through disp_man to
 * next_turn. The counter manptr tells how many have been sent and click_ok_f whether a tap counts.
 * Scrolling is done by timeline segments named pos1 to pos4, so the arrows only jump to a label.
 * After the fourth member, NEXT leads to finish, which stores the scores and cuts to the next
 * scene.
 */
#include <fmt/format.h>

#include "scenes/planning/chapter.h"
#include "scenes/planning/family.h"
#include "scenes/planning/survey/shop_dialogue.h"
#include "scenes/planning/survey/stall.h"
#include "scenes/planning/survey/turn_list.h"
#include "ui/comment_panel.h"
#include "ui/dog.h"
#include "ui/help.h"
#include "ui/panel.h"
#include "ui/scene.h"
#include "ui/tap_guard.h"

namespace tefo {
namespace {

constexpr int kColumns = 5;
// At position p, column p stands first in the window. Position 4 shifts the street by 3 * 470 =
// 1410, which brings the fifth column from 2570 to 1160 and the dog from 2950 to 1540.
constexpr int kPositions = 4;
// Three columns fit the window. With the first at 690, the fourth stands at 2100 and its outline
// begins at 2100 - 215 = 1885, just past the window's right edge at 1880.
constexpr double kColumnWidth = 470;
/// Between the stalls of one column, with their visitors, and those of the next.
constexpr double kWindowLeft = 440;
/// Short of the stage's edge, so that the next column is wholly out of sight and the street runs on beyond the last.
constexpr double kWindowRight = 1880;
/// The standing prompt, between the end button and the help button.
constexpr Rect kPrompt{262, 14, 1088, 100};
constexpr Duration kHurryInterval = 30'000_ms;
constexpr double kArrowsY = 555;
/// The crops of the far row and then of the near one, from the left.
constexpr std::array<int, kCropCount> shop_dt{kTomato, kBulbOnion, kCabbage,      kFrenchBean, kCoffee,
                                              kPotato, kKale,      kPassionFruit, kCarrot,     kCowpea};

std::vector<HelpBoard::Step> explanation() {
    return {
        {"planning/survey-steps#choose", _("Send each of the four to one stall. Choose crops that may pay well.")},
        {"planning/survey-steps#listen", _("Read the trader's answers: the price, the best month and the quality.")},
        {"planning/survey-steps#notes", _("At home, your notes will help you to choose two crops.")}};
}

/// Ten stalls in two rows. The four members of the family go to one each, in turn, and hear about its crop.
class MarketStreet final : public Scene {
    Node& street = place("");
    /// The stalls, seen through a window that starts after the list of turns, so that one is either in sight or gone.
    Node& shops = place("").place("shops");
    TurnList& turns = place<TurnList>("", TurnList::kCorner);
    // Level with the foot of the upper row, clear of the lower row's name boards.
    PushButton& houkou_L = place<PushButton>("houkou_L", {430, kArrowsY}, button::left());
    PushButton& houkou_R = place<PushButton>("houkou_R", {1846, kArrowsY}, button::right());
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    // The call runs while the members declared below are still uninitialised, so place_prompt must
    // not touch them.
    Node& prompt = place_prompt();
    CommentPanel& com1 = place<CommentPanel>("com1", {}, CommentPanel::Variant::plain,
                                             _("All four have asked. Press a stall to hear it again, or press NEXT."));
    HelpBoard& help_board = place<HelpBoard>("help_board");
    HelpButton& help_btn = place<HelpButton>("help_btn", HelpButton::kCorner, help_board);
    Explanation& ex = place<Explanation>("ex", {}, _("The market survey"), explanation());
    StateButton& ok_btn = place<StateButton>("ok_btn", Explanation::kButton, button::ok());
    std::map<int, Stall*> stalls_;
    Weak<ShopDialogue> line_cast;
    /// How many members have been sent.
    std::size_t manptr = 0;
    // False until the first turn begins, and again from the sending of a member until the talk is
    // closed, so that a second tap cannot use up another turn meanwhile. Hearing a visited stall
    // again leaves it true.
    bool click_ok_f = false;
    int position_ = 1;
    TimerId sekashi_id = TimerId::none;

public:
    explicit MarketStreet(const Place& where) : Scene{where, "market-square"} {
        place_meter();
        place_stalls();
        help_board.add_page(_("The market survey"), explanation());
        help_board.add_page(
            _("In the street"),
            {{"planning/survey-steps#scroll", _("There are ten stalls. The arrows take you along the street.")},
             {"planning/survey-steps#prices", _("More coins mean a higher price. But ask who buys, and when!")},
             {"planning/survey-steps#closed", _("There is time for only one export stall. The others then close.")}});
        on_tap(houkou_L, [this] { scroll_to(position_ - 1); });
        on_tap(houkou_R, [this] { scroll_to(position_ + 1); });

        at(1).aplay(10).hide(houkou_L).hide(houkou_R).hide(turns).hide(ex).hide(prompt);
        at(2).show(ex);
        at(3).offer(ok_btn, "p1", "in").sound("p40");
        at(5).astop();
        at(7, "in").aplay(2).show(turns).send(help_btn, "on").hide(ex).send(ok_btn, "off");
        at(13).show(prompt);
        at(11).music("p13");
        // The street begins at position 1, so only the right arrow is shown here; arrive_at
        // decides about both from the first scroll on.
        at(13, "sell").aplay(10).show(houkou_R).run([this] { next_turn(); }).sound("p43");
        at(19).astop();
        for (int position = 1; position <= kPositions; ++position) {
            // Position 1 starts at frame 21 and stops at 26, position 4 starts at 42 and stops at
            // 47. All lie between the stop at 19 and next_v1 at 49; a fifth position would start
            // at 49 and collide with it.
            const int frame = 14 + 7 * position;
            at(frame, fmt::format("pos{}", position)).aplay(10).sound("p6").run([this, position] {
                arrive_at(position);
            });
            const Look along{.x = -kColumnWidth * (position - 1)};
            at(frame).slide(shops, along, {Easing::SHOW_DURATION.ticks / 2});
            at(frame).slide(street, along, {Easing::SHOW_DURATION.ticks / 2});
            at(frame + 5).astop();
        }
        at(49, "next_v1").aplay(3).music("taiki").send(help_btn, "off").run([this] { enabled = false; });
        at(55).run([this] { finish(); });
    }

private:
    void place_stalls() {
        street.slides = shops.slides = true;
        street.place<Picture>("", {}, "planning/street");
        // The mask belongs to the parent, which stays still while shops slides inside it.
        shops.parent()->mask = Rect{kWindowLeft, 0, kWindowRight - kWindowLeft, kStage.h};
        int position = 0;
        for (const int vegeNo : shop_dt) {
            const int column = position % kColumns;
            // The increment comes after the comparison. For the seventh crop position is 6, so the
            // foot is at 690 + 470 = 1160 in the near row at 1040; position is then 7, and the
            // fade below waits 210 ms.
            const Point foot{690 + kColumnWidth * column, position++ < kColumns ? 570.0 : 1040.0};
            Stall& stall = shops.place<Stall>("", foot, vegeNo, data().crop(vegeNo).price);
            // Columns are passed on counting from 1, like position_, with which click_shop
            // compares them.
            on_tap(stall.button, [this, vegeNo, column] { click_shop(vegeNo, column + 1); });
            stalls_[vegeNo] = &stall;
            // One after the other, so that no frame has to draw the whole street for the first time.
            stall.alpha = 0;
            stall.tween({.alpha = 1}, 150_ms, {.delay = 30_ms * position});
        }
        shops.place<Dog>("dog", {2950, 1010});
    }

    /// What to do, kept in sight while there are members to send.
    Node& place_prompt() {
        Node& strip = place("prompt", kPrompt.corner());
        strip.place<Panel>("", {}, kPrompt.size(), Panel::Border::sides);
        strip.place<Text>("text", {Panel::kBand, 0}, Size{kPrompt.w - 2 * Panel::kBand, kPrompt.h},
                          _("Choose a stall for the one whose turn it is."), TextStyle{.size = 40});
        return strip;
    }

    // Only pos1 to pos4 exist and nothing is checked here: arrive_at hides the arrow that would
    // lead past an end, and click_shop asks for position 4 at most.
    void scroll_to(int position) { go_to(fmt::format("pos{}", position)); }

    void arrive_at(int position) {
        position_ = position;
        houkou_L.visible = position > 1;
        houkou_R.visible = position < kPositions;
    }

    // Reads manptr without advancing it, so that closing a repeated talk lights the same waiting
    // member again.
    void next_turn() {
        click_ok_f = true;
        if (manptr < kSurveyTurns.size()) {
            turns.light(kSurveyTurns.at(manptr));
            sekashi();
        } else {
            turns.light(0);
            prompt.visible = false;
            com1.go_to("on");
        }
    }

    // Lets the stalls call and sets itself up again, until click_shop cancels the timer.
    // Cancelling before each new start keeps a single timer pending.
    void sekashi() {
        for (const auto& [vegeNo, stall] : stalls_) stall->hurry();
        cancel(sekashi_id);
        sekashi_id = after(kHurryInterval, [this] { sekashi(); });
    }

    void click_shop(int shopNo, int column) {
        if (!click_ok_f) return;
        cancel(sekashi_id);
        Stall& stall = *stalls_.at(shopNo);
        // A stall that has had its visitor opens the same talk again, without spending a turn.
        if (stall.visitor() != 0) return open_dialogue(shopNo);
        if (manptr == kSurveyTurns.size()) return;

        sound("p44");
        // A stall in the third column in view is brought one place nearer: from position 1, column
        // 3 moves from 1630 to 1160.
        if (column == position_ + 2) scroll_to(position_ + 1);
        const int member = kSurveyTurns.at(manptr++);
        game().shop_vegetable.at(member - 1) = shopNo;
        stall.receive(member, family_member(member, game()));
        turns.note_visit(member, shopNo);
        click_ok_f = false;
        // The capture is evaluated at once, so the hidden rehearsal already exists during the
        // second's wait. The member's walk takes 700 ms of it.
        after(1000_ms, [this, shopNo, ahead = Weak{ShopDialogue::rehearse(*this, shopNo, data().crop(shopNo).price)}] {
            if (ahead) ahead->remove();
            open_dialogue(shopNo);
            // Visiting one export stall closes the other export stalls, while a stall that sells
            // at home closes none. No closed stall can hold a visitor, as this happens on the
            // first export visit.
            for (const auto& [other, rival] : stalls_) {
                if (other != shopNo && is_sold_abroad(other) && is_sold_abroad(shopNo)) rival->close();
            }
        });
        if (manptr == kSurveyTurns.size()) {
            offer(next_btn, "p1", "next_v1");
        }
    }

    // The member comes from the stall and not from manptr, so the stall must have received someone
    // before this is called.
    void open_dialogue(int shopNo) {
        const int member = stalls_.at(shopNo)->visitor();
        line_cast = place<ShopDialogue>("line_cast", {}, shopNo, member, [this] { disp_man(); });
        prompt.visible = false;
        turns.light(member);
        // One layer above the dialogue, which puts itself at kControl + 1, so the list stays in
        // sight during the talk; disp_man sets it back.
        turns.set_layer(layer::kControl + 2);
    }

    void disp_man() {
        sound("p16");
        line_cast->remove();
        turns.set_layer(0);
        prompt.visible = manptr < kSurveyTurns.size();
        next_turn();
    }

    void finish() {
        const SurveyPoints points = survey_points(game());
        game().root_check()[kSurveyScene] = points.motivation;
        game().management()[kSurveyScene] = points.management;
        cut_to(SceneLabel::p1_12_2);
    }
};

}  // namespace

void add_market_street(SceneTable& table) {
    table.add<MarketStreet>(SceneLabel::p1_12_1);
}

}  // namespace tefo
