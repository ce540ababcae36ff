/*
 * Runs the end of the game as one timeline. The score is worked out in the constructor, revealed
 * step by step, and saved from frame 12. The timeline then rests at 54, from where the advice and
 * the ranking open as overlays and come back through "returns". NEXT leads on to the last comment,
 * the letter and the credits, each of which replaces the node in `page`.
 */
#include <fmt/format.h>

#include "core/rules/score.h"
#include "platform/log.h"
#include "scenes/ending/chapter.h"
#include "scenes/ending/closing_letter.h"
#include "scenes/ending/credits.h"
#include "scenes/ending/last_comment.h"
#include "scenes/ending/result_board.h"
#include "ui/advice_panel.h"
#include "ui/ranking_board.h"
#include "ui/scene.h"

namespace tefo {
namespace {

// 15 hearts or more give "smile1", 6 to 14 "kurukuru", and 5 or fewer "sad1".
std::string_view face_for(int hearts) {
    if (hearts >= 15) return "smile1";
    return hearts >= 6 ? "kurukuru" : "sad1";
}

/// Counts up the score, ranks and saves the game once, and leads through the last comment and the letter to the
/// credits. Only the end button leads out.
class FinalResult final : public Scene {
    /// Gone from "last_com" on, which no earlier frame follows.
    ResultBoard& board = place<ResultBoard>("main");
    PushButton& ranking_btn = place_button("ranking_btn", 700, _("Ranking"), "p17", "ranking");
    PushButton& advice_btn = place_button("advice_btn", 1200, _("Advice"), "p72", "advice");
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    AdvicePanel& advice = place<AdvicePanel>("advice");
    /// What NEXT takes away.
    Node* page = &board;
    // Set only by `show_ranking`. It is tested before use, because "returns" is also reached from
    // the advice and by running on from frame 50, with no ranking placed.
    Weak<Node> ranking;

    int mv = 0;
    Score score;

public:
    explicit FinalResult(const Place& where) : Scene{where, "village-feast"} {
        core().calc_tefo_skill(false);
        // Has to be set before `script_score`, which reads it while booking the steps of frames 28
        // and 38. `score` is read later, when its steps play.
        mv = heart_level(core().skills.motivation_skill);
        score = final_score(game().money, core().skills.motivation_skill);
        script_score();
        script_overlays();
        script_farewell();
    }

private:
    void script_score() {
        at(1).aplay(3).hide(board.coin_mark).hide(board.icon_01).hide(board.motiva);
        at(3).show(board.icon_01).show(board.motiva);
        at(5).aplay(10);
        at(8).run([this] { board.spin_coin(); });
        // Writes all three counts at once, although their own effects follow one by one on frames
        // 16, 32 and 41.
        at(12).sound("p33").show(board.coin_mark).run([this] { put_point(); });
        at(15).aplay(5);
        at(16).aplay(30).sound("p39").send(board.count_p1.gaya, "on3").send(board.sankaku1, "on");
        at(21).send(board.sankaku1, "taiki2");
        at(23).aplay(10);
        at(24).send(board.motiva, "look");
        at(28).sound("p33").send(board.hart, "fix" + std::to_string(mv));
        at(31).aplay(5);
        at(32).aplay(30).sound("p39").send(board.count_p2.gaya, "on2").send(board.sankaku2, "on");
        at(37).send(board.sankaku2, "taiki2");
        at(38).send(board.motiva, face_for(mv));
        at(39).aplay(10);
        at(40).send(board.motiva, "me");
        at(41).aplay(30).sound("p75").send(board.count_p3.gaya, "on1");
        at(47).run([this] { board.headers.react("pose4", "f2"); });
        at(48).aplay(10).sound("p45").show(ranking_btn).show(advice_btn);
    }

    void script_overlays() {
        // NEXT is offered again on each return, since an overlay can be opened before frame 50 is reached.
        at(50).run([this] { offer_next("last_com"); });
        at(51, "returns").aplay(10).run([this] {
            offer_next("last_com");
            advice.sink();
            if (ranking) ranking->remove();
        });
        // The timeline rests here until NEXT, the ranking or the advice is pressed.
        at(54).astop();

        at(57, "advice").aplay(10).run([this] { advice.rise(); });
        at(58).run([this] { advice.put_advice(); });
        at(59).run([this] { advice.offer_close([this] { go_to("returns"); }); });
        at(61).astop();

        at(63, "ranking").aplay(10).hide(off().main.end_btn).run([this] { show_ranking(); });
        at(65).run([this] {
            // The corner comes from the same number of entries as the frame in `show_ranking`, so
            // that the close button fits the board's size.
            offer_to_close(
                *this, [this] { go_to("returns"); }, RankingBoard::close_corner_for(core().ranking.entries().size()));
        });
        at(67).astop();
    }

    void script_farewell() {
        at(69, "last_com").aplay(10).hide(ranking_btn).hide(advice_btn).run([this] {
            log::trace(fmt::format("total_point = {}", score.total()));
            // From here on `board` refers to a removed node, so no step that touches it may be
            // booked on this frame or later.
            turn_to(place<LastComment>("main", {}, score.total()));
        });
        at(71).run([this] { offer_next("ret"); });
        at(72).astop();
        at(74, "ret").aplay(10).run([this] { turn_to(place<ClosingLetter>("com")); });
        at(77).run([this] { offer_next("credits"); });
        at(78).astop();
        at(80, "credits").aplay(10).run([this] { turn_to(place<Credits>("credits")); });
        at(89).astop();
    }

    // Takes its y from the corner of NEXT, so that the buttons form one row, and stays hidden
    // until frame 48 shows it.
    PushButton& place_button(std::string_view name, double at_x, const Words& caption, std::string_view cue,
                             std::string_view label) {
        PushButton& made = place<PushButton>(name, {at_x, button::kNextCorner.y},
                                             ButtonLook{caption, {440, 116}, Tone::calm}, cue_to(cue, label));
        made.visible = false;
        return made;
    }

    // Fills in the board first and only then asks for the save, so the player sees the score even
    // if saving fails.
    void put_point() {
        board.kaz.write(shown_number(game().money));
        board.count_p1.write(score.money_points);
        board.count_p2.write(score.motivation_points);
        board.count_p3.write(score.total());
        log::trace(fmt::format("point1 = {}", score.money_points));
        // Divides the points back into the count that they came from, for the log alone.
        log::trace(fmt::format("mvs = {}", score.motivation_points / kPointsPerMotivation));
        log::trace(fmt::format("point2 = {}", score.motivation_points));
        log::trace(fmt::format("point3 = {}", score.total()));

        // The save waits for its turn with the files. A failure brings up a notice and the scene
        // goes on.
        off().when_files_free(*this, [this] {
            if (!finish_game(core(), score)) {
                off().show_notice(_("Neither saved nor ranked. Press Save & exit to try again."));
            }
        });
    }

    // The veil and the board share one node, so that "returns" clears both with a single removal.
    void show_ranking() {
        Node& overlay = place("");
        overlay.set_layer(layer::kBoard);
        overlay.place<Veil>("");
        overlay.place<RankingBoard>("ranking", RankingBoard::frame_for(core().ranking.entries().size()).corner());
        ranking = overlay;
    }

    void offer_next(std::string_view label) {
        // `label` is only a view, kept until the button is pressed, so callers must pass text that
        // lasts, such as the literals used here. The button goes off with the press and needs a
        // new offer for the next page.
        next_btn.offer([this, label] {
            sound("p42");
            next_btn.go_to("off");
            go_to(label);
        });
    }

    // The new page is already placed when the old one goes, and `page` is changed before the
    // removal, so it never points at a removed node.
    void turn_to(Node& next) { std::exchange(page, &next)->remove(); }
};

}  // namespace

// The second season's accounts leave for this label.
void add_final_result(SceneTable& table) {
    table.add<FinalResult>(SceneLabel::credit);
}

}  // namespace tefo
