/*
 * Lets the player hear the four survey reports from cards and then plays the family's talk about
 * them. Pressing a card calls open, which writes the report, brings in its member and jumps to
 * "on"; close sends both away and jumps back to "taiki1", where the cards wait. The set cdt
 * remembers which members were heard, and the closing hint appears once it holds all four. NEXT
 * jumps to "next_v2", where the remarks depend on the quiz answers. The crops are read from
 * shop_vegetable, so the market must have been visited first.
 */
#include <fmt/format.h>

#include <set>

#include "core/rules/survey.h"
#include "scenes/planning/chapter.h"
#include "scenes/planning/crop_card.h"
#include "scenes/planning/family.h"
#include "scenes/planning/survey/price_mark.h"
#include "ui/comment_panel.h"
#include "ui/scene.h"

namespace tefo {
namespace {

constexpr int kMembers = 4;
/// Under the board of cards, with a margin above the foot of the stage.
constexpr Rect kReport{330, 722, 1250, 318};
/// The close button stands inside the note's top right corner, and the words keep clear of it.
constexpr Point kClose{kReport.w - 76, 72};
// Leaves the text 1250 - 70 - 150 = 1030 wide, ending at 1100, while the close button is centred
// at 1174.
constexpr double kBesideClose = 150;
// Moves the sheet's top from 722 down to 1322.
constexpr Look kReportAway{.y = 600};

/// Back home, the four surveyed crops lie on cards. Each opens its member's report; NEXT starts the family's talk.
class SurveyReport final : public Scene {
    Node& notes = place("");
    Node& tomei_tojiru_btn = notes.place("tomei_tojiru_btn");
    Node& presenter = notes.place("");
    Node& report = notes.place("ex").place("ex");
    Panel& sheet = report.place<Panel>("", kReport.corner(), kReport.size(), Panel::Border::sides);
    Text& textbox = sheet.place<Text>("textbox", {70, 24}, Size{kReport.w - 70 - kBesideClose, kReport.h - 48}, Words{},
                                      TextStyle{.size = 54, .align = Align::left});
    PushButton& close_btn = sheet.place<PushButton>("close_btn", kClose, button::close());
    Node& family = place("");
    StateButton& next_btn = place<StateButton>("next_btn", button::kNextCorner, button::next());
    CommentPanel& next_ex = place<CommentPanel>("next_ex", {}, CommentPanel::Variant::plain,
                                                _("You have heard all four. Press NEXT to talk it over."));
    // These three lists are indexed by member - 1, which holds because place_member is called for
    // 1 to 4 in order.
    std::vector<Pressable*> buttons_;
    std::vector<CropCard*> cards_;
    std::vector<Figure*> members_;
    Weak<Figure> man;
    /// The members whose cards have been opened.
    std::set<int> cdt;

public:
    explicit SurveyReport(const Place& where) : Scene{where, "family-room"} {
        place_meter();
        constexpr Size kPrompt{1180, 96};
        notes.place<Picture>("", {}, "planning/notes#mat").set_layer(layer::kBackdrop);
        notes.place<Panel>("", {364, 128}, kPrompt, Panel::Border::none)
            .place<Text>("card_com", {20, 0}, Size{kPrompt.w - 40, kPrompt.h},
                         _("Press each card to hear what we found out."), TextStyle{.size = 50});
        for (int member = 1; member <= kMembers; ++member) place_member(member);
        report.slides = true;
        next_btn.beckons = false;
        tomei_tojiru_btn.hit_area = kStage;

        at(1).aplay(3).set(report, kReportAway).hide(family);
        at(2).aplay(30);
        at(4).aplay(3);
        at(8).offer(next_btn, "p42", "next_v2");
        // Runs on entry only: closing a report returns to frame 17, so cards that have been heard
        // do not beckon again.
        at(16).sound("p45").run([this] {
            for (Pressable* button : buttons_) button->beckon();
        });
        at(17, "taiki1").aplay(10).slide(report, kReportAway, Easing::HIDE_DURATION);
        // Checked on entry and after each closed report. A member heard twice counts once, because
        // cdt is a set.
        at(18).run([this] {
            if (cdt.size() == kMembers) next_ex.go_to("on");
        });
        at(19).run([this] {
            for (int member = 1; member <= kMembers; ++member)
                buttons_[member - 1]->on_click = [this, member] { open(member); };
        });
        at(22).astop();
        at(24, "on")
            .aplay(10)
            .sound("p5")
            .slide(report, {.y = 0}, Easing::HIDE_DURATION)
            .sound("p46")
            .send(next_ex, "off");
        // Needs what open prepared before its jump: the figure in man and the words in textbox.
        at(25).run([this] {
            man->pose("pose5");
            man->talk_for(textbox.words());
        });
        // Closing becomes possible only after the report has begun to slide in. The action covers
        // both the button and the area of the whole stage.
        at(26).run([this] { close_btn.on_click = tomei_tojiru_btn.on_click = [this] { close(); }; });
        at(29).astop();
        script_discussion();
    }

private:
    void place_member(int member) {
        const int vegeNo = game().shop_vegetable.at(member - 1);
        // The cards are centred at 504, 804, 1104 and 1404.
        const Point centre{504 + 300.0 * (member - 1), 444};
        Pressable& button = notes.place<Pressable>(fmt::format("tomei_card_btn{}", member), centre);
        button.hit_area = Rect::centred(CropCard::kSize);
        CropCard& card = button.face.place<CropCard>(fmt::format("crop{}", member));
        card.show_crop(vegeNo);
        notes.place<Picture>("", centre - Point{0, CropCard::kSize.h / 2}, "planning/notes#peg");
        notes.place<PriceMark>(fmt::format("market_price{}", member), centre + Point{0, 230},
                               data().crop(vegeNo).price);
        buttons_.push_back(&button);
        cards_.push_back(&card);
        members_.push_back(&family.place<Figure>(fmt::format("man{}", member), {10 + 360.0 * member, 1040},
                                                 family_member(member, game()),
                                                 member <= 2 ? Facing::right : Facing::left, 1.05));
    }

    void open(int member) {
        cdt.insert(member);
        buttons_.at(member - 1)->beckon(false);
        cards_.at(member - 1)->crop_on.visible = true;
        textbox.write(survey_report(game(), data(), game().shop_vegetable.at(member - 1)));
        // Removes the previous presenter, so that only one stands beside the report.
        presenter.remove_children();
        man = presenter.place<Figure>("man", {160, 1040}, family_member(member, game())).in_the_wings();
        man->pose("in");
        go_to("on");
    }

    void close() {
        sound("p2");
        // Taken away first, so that another tap during the slide does not close the report twice;
        // frame 26 sets them again for the next one.
        close_btn.on_click = tomei_tojiru_btn.on_click = {};
        // Clears every card, since open marks one without clearing the others.
        for (CropCard* card : cards_) card->crop_on.visible = false;
        man->pose("out");
        go_to("taiki1");
    }

    void script_discussion() {
        // The notes stop taking taps before they fade, so no card can pull the timeline back to a
        // report.
        at(31, "next_v2").aplay(10).send(next_btn, "off").send(next_ex, "off").run([this] { notes.enabled = false; });
        at(31).slide(notes, {.alpha = 0, .visible = false}, Easing::HIDE_DURATION);
        // The family was hidden in frame 1; it is placed 800 lower, made visible and slid up.
        at(32).set(family, {.y = 800, .visible = true}).slide(family, {.y = 0}, Easing::HIDE_DURATION);
        // Jumps over a remark when the quiz answers did not weigh its category. If difficulty was
        // not weighed, frame 33 jumps to 38, past the speech at 34 to 37. Each target is also the
        // frame of the next test, so the categories are judged independently.
        const auto skip_unless = [this](Category category, int frame, std::string_view next) {
            at(frame).aplay(3).jump_if([this, category] { return !is_weighed(game().quiz_ans, category); }, next);
        };
        skip_unless(Category::difficulty, 33, "next_v2a");
        speak(34, 3, "pose7", 2, _("A high price is no use if we cannot grow the crop well."));
        at(38, "next_v2a");
        skip_unless(Category::cost, 38, "next_v2b");
        speak(39, 4, "pose7", 2, _("And the seed and the labour must be paid before anything is ours."));
        at(43, "next_v2b");
        skip_unless(Category::retailers, 43, "next_v2c");
        speak(44, 1, "pose6", 3, _("I want to know who will buy it, before I lift a hoe."));
        at(48, "next_v2c").aplay(3);
        speak(49, 2, "pose3", 3, _("Then let us set the four side by side and compare."));
        at(55).run([this] { cut_to(SceneLabel::p1_12_4); });
    }

    // Takes up four frames, from frame to frame + 3, so whatever follows must start at frame + 4
    // or later. The listeners look on with "f4", except the pleased one with "f8", and all return
    // to "f2" at the end.
    void speak(int frame, int speaker, std::string_view pose, int pleased, const Words& words) {
        for (int member = 1; member <= kMembers; ++member) {
            at(frame).face(*members_.at(member - 1), member == pleased ? "f8" : "f4");
            at(frame + 3).face(*members_.at(member - 1), "f2");
        }
        // Comes after the loop, which has given the speaker a listener's face in the same frame.
        at(frame).aplay(30).say(*members_.at(speaker - 1), pose, "f2", words);
        at(frame + 3).aplay(10).pose(*members_.at(speaker - 1), "taiki");
    }
};

}  // namespace

void add_survey_report(SceneTable& table) {
    table.add<SurveyReport>(SceneLabel::p1_12_3);
}

}  // namespace tefo
