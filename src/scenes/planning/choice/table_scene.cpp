/*
 * Seats four people behind a table and makes the steps that the scenes built on it put into their
 * timelines. The methods that return an Action do nothing when called; they hand back a closure
 * that acts when its frame plays. A vote goes in a fixed round: ask() takes the player's answer,
 * raise_hands() brings up the panels, and lower_hands() clears the panels and the two buttons for
 * the next question.
 */
#include "scenes/planning/choice/table_scene.h"

#include <fmt/format.h>

#include "core/rules/crop_vote.h"
#include "scenes/planning/family.h"
#include "ui/bubble.h"

namespace tefo {
namespace {

constexpr std::array<double, 4> kSeats{365, 700, 1120, 1455};
/// Seated, tall and short alike reach this high, which leaves a bubble room above them.
constexpr double kHeadLine = 350;
constexpr double kFigureScale = 1.06;
/// From a chin to the raised hand, on the side that its member faces.
constexpr Point kChinToHand{120, -96};
constexpr Point kTableTop{0, 640};
constexpr Point kYes{1750, 790};
constexpr Point kNo{1750, 940};

Facing facing_of(int seat) {
    return seat < 2 ? Facing::right : Facing::left;
}

}  // namespace

TableScene::TableScene(const Place& place, std::string_view room, std::string_view first, std::string_view second)
    : Scene{place, room},
      man1{seat(0, first)},
      man2{seat(1, second)},
      man3{seat(2, family_member(3, game()))},
      man4{seat(3, family_member(4, game()))},
      yes_btn_{this->place<StateButton>("yes_btn", kYes, button::yes())},
      no_btn_{this->place<StateButton>("no_btn", kNo, button::no())} {
    // The panels come after the seating, because each hand is measured from the head of its
    // member.
    for (int index = 0; index < std::ssize(panels); ++index) {
        const Figure& member = *members().at(index);
        // The number behind facing serves as a sign: the member at 365 faces right and has the
        // hand at 485, the one at 1455 faces left and has it at 1335.
        const Point hand{member.x + kChinToHand.x * static_cast<int>(member.facing),
                         member.head().bottom() + kChinToHand.y};
        // The parameter called place hides the method of that name, hence the this-> here.
        panels.at(index) = &this->place<YesNoPanel>(fmt::format("yes_no_panel{}", index + 1), hand);
    }
    this->place<Picture>("table", kTableTop, fmt::format("planning/table#{}", room));
    this->place<KeepClear>("", kTableTop, Rect{0, 0, kStage.w, kStage.h - kTableTop.y});
    yes_btn_.beckons = no_btn_.beckons = true;
    place_meter();
}

Figure& TableScene::seat(int index, std::string_view who) {
    Figure& figure =
        place<Figure>(fmt::format("man{}", index + 1), {kSeats.at(index), 0}, who, facing_of(index), kFigureScale);
    // The head is measured while y is still 0 and then brought to the line: a head that reads -500
    // gives 350 + 500 = 850.
    figure.y = kHeadLine - figure.head().y;
    figure.votes = true;
    return figure;
}

Action TableScene::faces(std::array<std::string_view, 4> labels) {
    return [this, labels] {
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (!labels.at(index).empty()) members().at(index)->face(labels.at(index));
        }
    };
}

Action TableScene::all_pose(std::string_view label) {
    return [this, label] {
        for (Figure* member : members()) member->pose(label);
    };
}

Action TableScene::sound_after(Duration delay, std::string_view cue) {
    return [this, delay, cue] { after(delay, [this, cue] { sound(cue); }); };
}

Action TableScene::raise_hands() {
    return [this] {
        for (YesNoPanel* panel : panels) panel->go_to("on");
        // all_pose() only makes a step, and the second pair of brackets runs it at once.
        all_pose("pose1")();
    };
}

Action TableScene::lower_hands() {
    return [this] {
        for (YesNoPanel* panel : panels) panel->go_to("off");
        all_pose("taiki")();
        yes_btn_.go_to("off");
        no_btn_.go_to("off");
        sound("p53");
    };
}

void TableScene::ask(const std::function<void(bool)>& answered) {
    const auto answer = [this, answered](bool yes) {
        sound("p58");
        panels[kPlayerSeat]->set_answer(yes);
        yes_btn_.go_to(yes ? "over" : "off");
        no_btn_.go_to(yes ? "off" : "over");
        // Comes last, because the callback may send the timeline elsewhere. It is captured by
        // value, as ask() has returned long before a button is pressed.
        answered(yes);
    };
    yes_btn_.offer([answer] { answer(true); });
    no_btn_.offer([answer] { answer(false); });
}

}  // namespace tefo
