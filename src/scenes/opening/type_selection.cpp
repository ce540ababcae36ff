/*
 * Lets the player pick one of four farmer types. The cards wait below their places until frame 4,
 * when raise_cards() brings them up and makes them answer to a press. A press jumps to that type's
 * sel label, where choose() stores the type and offers the card's OK, which leads to next_v and
 * the cut to p0_3. Pressing another card runs that card's label and replaces the choice.
 */
#include "scenes/opening/type_selection.h"

#include "scenes/opening/banner.h"
#include "scenes/opening/chapter.h"
#include "scenes/opening/look.h"
#include "ui/panel.h"
#include "ui/type_plate.h"

namespace tefo {
namespace {

constexpr Size kCard{420, 640};
constexpr double kCardY = 726;
constexpr double kParked = 700;
constexpr double kLifted = -260;

}  // namespace

TypeSelection::TypeSelection(const Place& where) : Scene{where, "valley"} {
    place<Banner>("names1", {960, 14}, _("Whose farm will you run?"));
    Text& names2 = place<Text>("names2", {360, 210}, Size{1200, 90}, _("Press a card, then OK."),
                               TextStyle{.size = 56, .weight = Weight::heavy, .outline = palette::kCream});
    cards_.push_back(place_card(kYouths, _("Quick to get keen, but little saved.")));
    cards_.push_back(place_card(kMiddles, _("Skilled hands, heavy school fees.")));
    cards_.push_back(place_card(kWomen, _("Keen from the start, five to feed.")));
    cards_.push_back(place_card(kSeniors, _("Skill and savings, slow to impress.")));

    at(1).aplay(10).hide(names2).run([this] { game().farmers_type = 0; });
    at(4).show(names2).run([this] { raise_cards(); });
    at(5).music("p1");
    at(9).astop();
    // Each type owns eight frames: sel1 runs from 11 to its stop at 17, and sel4 from 35 to 41,
    // clear of next_v at 43. The cards must already be in cards_, in type order, because they are
    // looked up by type - 1.
    for (int type = kYouths; type <= kSeniors; ++type) {
        const int frame = 3 + 8 * type;
        at(frame, fmt::format("sel{}", type)).aplay(3).hide(names2).run([this, type] { choose(type); });
        at(frame + 6).astop().pose(cards_.at(type - 1).farmer, "pose5", "f2");
    }
    at(43, "next_v").aplay(3);
    at(52).run([this] { cut_to(SceneLabel::p0_3); });
}

TypeSelection::Card TypeSelection::place_card(int type, const Words& info) {
    constexpr Rect kWindow{0, Panel::kBand, kCard.w, 340};
    // The middles lie at 270, 730, 1190 and 1650, which leaves 40 between cards 420 wide.
    const double middle = 460.0 * type - 190;
    // Carries the card but not its OK, which is placed on the scene itself. A lifted card has its
    // centre at 726 - 260 = 466 and its lower edge at 786, above the OK at 900.
    Node& slide = place("", {0, kParked});
    slide.slides = true;
    Pressable& button = slide.place<Pressable>(fmt::format("fam{}", type), {middle, kCardY});
    const Rect rim = Rect::centred(kCard).grown(14);
    Box& glow = button.face.place<Box>("", rim.corner(), Size{rim.w, rim.h + 8}, BoxStyle{palette::kMaize, 44});
    glow.visible = false;
    button.hit_area = rim;

    Panel& sheet = button.face.place<Panel>("", Rect::centred(kCard).corner(), kCard);
    Node& window = sheet.place("");
    window.mask = kWindow;
    window.place<Picture>("", {-170, 20}, fmt::format("backgrounds/homestead-{}", type), 0.4);
    window.place<Figure>("", {310, 510}, cast::partner_of(type), Facing::left, 0.66);
    Figure& farmer = window.place<Figure>("cast_all", {140, 590}, cast::farmer_of(type), Facing::right, 0.84);
    sheet.place<Box>("", {0, kWindow.bottom()}, Size{kCard.w, 88}, BoxStyle{palette::kDeepSoil})
        .place<Text>("name", {}, Size{kCard.w, 88}, farmer_type_name(type), kLightWords);
    sheet.place<Text>("info", {16, 464}, Size{kCard.w - 32, 172}, info, TextStyle{.size = 44});
    return {button, glow, farmer,
            place<StateButton>(fmt::format("ok_btn{}", type), {middle, 900}, button::ok(), "ok_btn")};
}

void TypeSelection::raise_cards() {
    int type = 0;
    for (const Card& card : cards_) {
        card.button.parent()->slide({.y = 0});
        // Set only now, so that a parked card does nothing when pressed.
        card.button.on_click = [this, label = fmt::format("sel{}", ++type)] { go_to(label); };
    }
}

void TypeSelection::choose(int type) {
    game().farmers_type = type;
    sound("p1");
    const Card& chosen = cards_.at(type - 1);
    for (const Card& card : cards_) {
        // Compares addresses, so the loop has to go by reference: a copied card would never match.
        card.glow.visible = &card == &chosen;
        card.button.parent()->slide({.y = card.glow.visible ? kLifted : 0});
        card.farmer.pose("taiki");
        // Also takes away the OK of an earlier choice. It has to come before offer(), which brings
        // on the chosen one.
        card.ok_btn.go_to("off");
    }
    offer(chosen.ok_btn, "p1", "next_v");
}

void add_type_selection(SceneTable& table) {
    table.add<TypeSelection>(SceneLabel::p0_2);
}

}  // namespace tefo
