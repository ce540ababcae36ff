/*
 * Builds the small pieces that the vote puts on its table and sets them in motion. The shuffle and
 * the talk pictures schedule their whole motion in the constructor, so placing them is enough to
 * start them. The explanation is likewise laid out once, while the caption stays hidden until it
 * is given words.
 */
#include "scenes/planning/choice/vote_parts.h"

#include <fmt/format.h>

#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Size kCaption{1240, 60};

}  // namespace

CardButton::CardButton(const Place& place, CropCard& card) : Node{place}, card_{card} {
    // Centred on the button's own origin, so the area covers the card only if both stand at the
    // same point.
    hit_area = Rect::centred(CropCard::kSize);
}

void CardButton::pointer_changed() {
    constexpr double kLift = 14;
    // The target comes from the button's y, which does not change, and not from the card's: with y
    // = 500 the card goes to 486 or back to 500, however often this runs. Without a click handler
    // the card is left where it is.
    if (on_click) card_.tween({.y = hovered() && !pressed() ? y - kLift : y}, 120_ms);
}

DealAnimation::DealAnimation(const Place& place, const std::array<Point, kVoteCards>& places, Action done)
    : Node{place} {
    constexpr Duration kGather = thirtieths(8);
    constexpr Duration kRiffle = thirtieths(3);
    // Counted in thirtieths, the backs gather until 8, riffle until 20 and spread until 28. The
    // riffle is one pass and three repeats, hence the 4. Being even, the yoyo passes end at the
    // middle and upright, where the spread takes over.
    constexpr Duration kSpread = kGather + kRiffle * 4;
    const double middle = (places.front().x + places.back().x) / 2;
    for (int index = 0; index < kVoteCards; ++index) {
        const Point home = places.at(index);
        const double side = index % 2 == 0 ? -1 : 1;
        Picture& card = this->place<Picture>(fmt::format("crop{}", index + 1), home, "ui/kit#card-back");
        card.tween({.x = middle}, kGather);
        after(kGather, [&card, middle, side, index, kRiffle] {
            // Even indices swing left and odd ones right, each wider than the last: offsets of
            // -90, 115, -140 and 165, with rotations of -6, 9, -12 and 15.
            card.tween({.x = middle + side * (90 + 25 * index), .rotation = side * (6 + 3 * index)}, kRiffle,
                       {.repeat = 3, .yoyo = true});
        });
        after(kSpread, [&card, home, kGather] { card.tween({.x = home.x, .rotation = 0}, kGather); });
    }
    after(kSpread + kGather, [this, done = std::move(done)] {
        remove();
        done();
    });
}

Discussion::Discussion(const Place& place) : Node{place} {
    constexpr std::array<Point, 3> kTopics{{{530, 270}, {910, 240}, {1290, 270}}};
    for (int index = 0; index < std::ssize(kTopics); ++index) {
        Picture& topic = this->place<Picture>("", kTopics.at(index), fmt::format("planning/vote#talk{}", index + 1));
        topic.set({.scale = 0});
        // The pictures start at 0, 300 and 600 ms, and stay at scale 0 until their turn.
        after(300_ms * index, [&topic] {
            topic.tween({.scale = 1.3}, 300_ms, {.ease = Easing::backOut});
            topic.tween({.y = topic.y - 16}, 300_ms,
                        {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
        });
    }
}

VoteCaption::VoteCaption(const Place& place) : Node{place} {
    visible = false;
}

void VoteCaption::show(Words words) {
    // A note on the table, as wide as its words, in the look of the game's other notes.
    constexpr double kPad = 40;
    constexpr TextStyle kStyle{.size = 40};
    // Words 500 wide give a note 580 wide that starts at x = -290, so it stays centred on the
    // node. They are measured here, before they are moved into the note.
    const double width =
        std::min(lay_out_text(words.str(), kCaption, kStyle)->extent().w + 2 * kPad, kCaption.w + 2 * kPad);
    remove_children();
    Box& note =
        place<Box>("", {-width / 2, 0}, Size{width, kCaption.h}, BoxStyle{palette::kCream, 24, palette::kDeepLeaf, 5});
    note.place<Text>("nm", {kPad, 0}, Size{width - 2 * kPad, kCaption.h}, std::move(words), kStyle);
    visible = true;
}

VoteExplanation::VoteExplanation(const Place& place) : Node{place} {
    // A sheet over the table, which hides the cards on purpose.
    veils = true;
    constexpr Rect kSheet{250, 145, 1320, 865};
    constexpr Size kTile{390, 290};
    constexpr double kGap = 24;
    const std::array<HelpBoard::Step, 3> questions{{
        {"planning/vote-steps#takings", _("What will it earn?")},
        {"planning/vote-steps#effort", _("What does it cost, and how hard is it?")},
        {"planning/vote-steps#buyers", _("Who will buy it here?")},
    }};
    slides = true;
    set_layer(layer::kComment);
    Panel& sheet = this->place<Panel>("", kSheet.corner(), kSheet.size());
    sheet.place<Text>("title", {60, 56}, Size{kSheet.w - 120, 100}, _("Four crops, room for two"), heading_style());
    // (1320 - 1170 - 48) / 2 = 51, so the tiles start at 51, 465 and 879, with 51 left over on the
    // right as well.
    double left = (kSheet.w - 3 * kTile.w - 2 * kGap) / 2;
    for (const auto& [art, words] : questions) {
        Box& tile = sheet.place<Box>("", {left, 170}, kTile, BoxStyle{palette::kPaper, 28});
        tile.place<Picture>("", {kTile.w / 2, kTile.h / 2}, art).centred().set({.scale = 0.72});
        tile.place<Text>("question", {10, kTile.h + 10}, Size{kTile.w - 20, 124}, words,
                         TextStyle{.size = 42, .valign = VAlign::top});
        left += kTile.w + kGap;
    }
    sheet.place<Text>("rule", {60, 622}, Size{kSheet.w - 120, 140},
                      _("Remember what the traders told you. Vote YES for the two best crops, and NO for the others."),
                      TextStyle{.size = 48, .color = palette::kDeepLake, .weight = Weight::heavy});
}

void add_vote_help(HelpBoard& board) {
    board.add_page(_("How to vote"),
                   {{"planning/vote-steps#pick", _("Press any card to turn it over.")},
                    {"planning/vote-steps#answer", _("Vote YES only for the two crops that will pay best.")},
                    {"planning/vote-steps#tie", _("Two against two? You talk it over and vote again.")},
                    {"planning/vote-steps#adopt", _("You grow the two crops with the most votes.")}});
}

}  // namespace tefo
